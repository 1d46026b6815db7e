/*
 * Builds the rows of one tower's songs and handles the taps on them. LoadData turns the song group
 * into records, CellHeightAtIndex gives each record its height, and a row keeps a copy of its
 * record from which SetUI redraws it. The result of a video comes back through a queue that
 * OnFrame reads; a rewarded one leads to PlayHighlight, which records the play before it fades out
 * to the play scene. The scroll position saved on that way, in MusicScrollPos[0], is the one
 * GetScrollVerticalPos returns.
 */
#include "lobby/music/prev_music_list_popup.h"

#include "core/app/game_manager.h"
#include "core/scene/fade_in_out.h"
#include "core/scene/scene_loader.h"
#include "data/play_data/play_data_manager.h"
#include "data/queries/language_utility.h"
#include "data/queries/music_queries.h"
#include "data/queries/tower_queries.h"
#include "data/state/data_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "tower/model/tower_manager.h"

namespace KVRT {
namespace {

using Position = PrevMusicScrollItemInfo::GroupPositionType;
using RewardAdType = ADManager::RewardAdType;
constexpr auto kVideo = ADManager::AdFormat::REWARDED_VIDEO;
constexpr float kTop = 1;

} // namespace

// -- The popup -----------------------------------------------------------------------------------------------------

void PrevMusicListPopup::OpenPop() {
    _hint->SetLanguage(DataManager::PlayerInfo.NeedsVideo() ? "PREV_MUSIC_HINT" : "PREV_MUSIC_HINT_VIP");
    Show();
    _prevMusicListScrollController->LoadData(kTop);
}

// The clip is stopped in the callback handed to Hide, not at the call itself.
void PrevMusicListPopup::Close() {
    Hide(Bind(this, [](PrevMusicListPopup& self) { self._prevMusicListScrollController->Close(); }));
}

float PrevMusicListPopup::GetScrollVerticalPos() const {
    return DataManager::Instance().MusicScrollPos[0];
}

// -- The list ------------------------------------------------------------------------------------------------------

void PrevMusicListScrollController::LoadData(float verticalPosition) {
    // Started before the table is filled, yet it moves the list afterwards: the routine waits for
    // the end of the frame, and the rest of this method runs within the frame.
    GameManager::Instance().StartTask(PlaceAfterLayout(verticalPosition));
    _tableData.clear();
    // Only a theme that has been chosen has songs to show.
    const int theme = TowerManager::Instance().SelectTowerIdx;
    // With no theme chosen, or a group not in use, the table stays empty and UpdateContents still
    // runs, so rows of an earlier tower don't linger.
    const auto* group = theme > 0 ? MusicGroupInfoUtility::GetMusicGroupInfoData(theme) : nullptr;
    const auto* tower = theme > 0 ? TowerInfoUtility::GetTowerInfoData(theme) : nullptr;
    if (group && group->Use) {
        const std::string towerName = tower ? LanguageUtility::GetDescription(tower->TowerName) : std::string();
        const int last = int(group->MusicIndex.size()) - 1;
        for (int k = 0; k <= last; ++k) {
            const auto* song = MusicInfoUtility::GetMusicInfoData(group->MusicIndex[k]);
            if (!song || !song->Use) continue;
            // Only option type 1 makes a normal row; every other value makes a special one, with
            // the video button.
            const auto type = song->OptionType == 1 ? MusicListType::Normal : MusicListType::Special;
            // Three songs give Top, Center, Bottom. A group of one song gives Top, since the first
            // test wins, and so keeps its title.
            const auto position = k == 0 ? Position::Top : k == last ? Position::Bottom : Position::Center;
            _tableData.push_back({song, towerName, type, position});
        }
        // The closing line is a record without a song, so whatever reads a record must check
        // musicInfo for null.
        _tableData.push_back({nullptr, {}, MusicListType::Line, Position::Center});
    }
    UpdateContents();
}

Routine PrevMusicListScrollController::PlaceAfterLayout(float verticalPosition) {
    co_await Wait::EndOfFrame();
    // The scroll rect is looked up again after the wait, as it may be gone by then.
    if (!CachedScrollRect()) co_return;
    // Stopped first, so that leftover scrolling doesn't carry the list away from the position set
    // next.
    CachedScrollRect()->StopMovement();
    CachedScrollRect()->SetVerticalNormalizedPosition(verticalPosition);
}

float PrevMusicListScrollController::CellHeightAtIndex(int index) const {
    if (!HasRecord(index)) return 0;
    const auto& row = _tableData[index];
    const float title = row.PositionType == Position::Top && row.musicInfo ? _groupTitleHeight : 0;
    switch (row.Type) {
        case MusicListType::Normal: return _baseActiveMusicItemHeight + title;
        case MusicListType::Line: return _baseLineHeight;
        default: return _baseSpecialMusicItemHeight + title;
    }
}

// -- A row ---------------------------------------------------------------------------------------------------------

void PrevMusicListScrollItem::UpdateContent(const PrevMusicScrollItemInfo& itemData) {
    _currentData = itemData;
    SetUI();
}

void PrevMusicListScrollItem::SelectContent(int index) {
    // A negative index marks no row, even one whose own index is negative.
    _currentData.isPrevPlay = index >= 0 && index == DataIndex();
    _playingMark->SetActive(_currentData.isPrevPlay);
}

void PrevMusicListScrollItem::SetUI() {
    // Both number labels are hidden first and one is shown again below, because the record may
    // have changed between normal and special since the last draw.
    _MusicIndextxt->GetNode().SetActive(false);
    _MusicIndextxt_Normal->GetNode().SetActive(false);
    const auto* song = _currentData.musicInfo;
    if (!song) {
        _uiObject->SetActive(false);
        _topGroupObject->SetActive(false);
        return;
    }
    const bool top = _currentData.PositionType == Position::Top;
    _topGroupObject->SetActive(top);
    if (top) _grouptxt->SetText(_currentData.towerName);
    _MusicTitletxt->SetText(song->Title());
    // Measured at the smaller size: a title 300 wide at size 24 in a box of 280 wraps at 24, while
    // one 270 wide stays on one line with size 28 set.
    const bool twoLines = _MusicTitletxt->Measure(song->Title(), _twoLineSize).x > _MusicTitletxt->GetNode().Size().x;
    _MusicTitletxt->SetWrap(twoLines);
    _MusicTitletxt->SetFontSize(twoLines ? _twoLineSize : _titleSize);
    _MusicSingertxt->SetText(song->Artist());
    _uiObject->SetActive(true);
    _playingMark->SetActive(_currentData.isPrevPlay);

    const bool special = _currentData.Type != MusicListType::Normal;
    const int instrument = song->instrumentType;
    const auto& icons = special ? _instrumentSpecialIconArray : _instrumentIconArray;
    // An instrument outside the icon array leaves the sprite as it was.
    if (instrument >= 0 && instrument < int(icons.size())) _instrumentIcon->SetSprite(icons[instrument]);
    const Ref<Text> number = special ? _MusicIndextxt : _MusicIndextxt_Normal;
    number->GetNode().SetActive(true);
    number->SetText(std::to_string(song->StageNum));
    const bool piano = instrument == int(InstrumentType::PIANO);
    if (special) {
        number->SetColor(_specialIndexColor);
    } else if (instrument >= 0) {
        number->SetColor(piano ? _normalIndexPianoColor : _normalIndexGuitarColor);
    }
    if (instrument >= 0 && instrument < int(InstrumentType::MAX)) {
        _MusicSingertxt->SetColor(piano ? _pianoSinger : _guitarSinger);
    }
    _adButton->SetActive(special);
}

void PrevMusicListScrollItem::OnClickPreviewMusicPlay() {
    if (_currentData.musicInfo) _list->PlayPrevMusic(DataIndex(), _currentData.musicInfo->Index);
}

void PrevMusicListScrollItem::OnClickPlayAD() {
    if (_currentData.Type != MusicListType::Special) return;
    auto& ads = ADManager::Instance();
    if (!ads.IsValidAd(kVideo)) {
        ads.ShowErrorMsg(kVideo);
        return;
    }
    // The receiver only queues the result; OnFrame acts on it later. The bound callback covers a
    // video that fails after the check above has passed.
    ads.ShowAd(kVideo, RewardAdType::StagePreview, {}, _adResultQueue.Receiver(),
               Bind(this, [](PrevMusicListScrollItem&) { ADManager::Instance().ShowErrorMsg(kVideo); }), true);
}

void PrevMusicListScrollItem::OnFrame() {
    const auto result = _adResultQueue.Take();
    // Take may return nothing, and a result without a reward, or of another type, is dropped here
    // without starting a play.
    if (result && result->_rewardResult && result->_adType == RewardAdType::StagePreview) PlayHighlight();
}

// One of the song's plays of the day, to hear it whole.
void PrevMusicListScrollItem::PlayHighlight() {
    const auto* song = _currentData.musicInfo;
    // The play is recorded before anything else changes, so a refusal leaves the player in the
    // list with the selection untouched.
    if (!song || PlayDataManager::LobbyProc().HighlightAdPlay(song->Index) != PlayDataResult::Success) return;
    SetUI();
    DataManager::Instance().MusicScrollPos[0] = _list->CachedScrollRect()->VerticalNormalizedPosition();
    DataManager::InGameInfo.SetSelectedMusicIndex(song->Index, true);
    auto& loader = *SceneLoader::Instance();
    // The destination is filled in before FadeOut is called, which takes no arguments of its own.
    loader._loadsceneType = SceneType::Ingame;
    loader._useLoadScene = true;
    loader._loadingSceneType = SceneType::Loading;
    FadeInOut::Instance()->FadeOut();
}

} // namespace KVRT
