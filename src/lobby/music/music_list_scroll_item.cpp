/*
 * Draws one row of the stage or special list and passes its taps on. UpdateContent stores a copy
 * of the row, and later redraws and clicks all work from that copy. SetUI redraws the whole cell,
 * while SelectContent touches only the clip marks. Play taps go to SongPlayRoad, preview taps to
 * the owning list, and bookmarks and unlocks to the lobby's play data.
 */
#include "lobby/music/music_list_scroll_item.h"

#include "data/play_data/play_data_manager.h"
#include "data/queries/language_utility.h"
#include "data/queries/music_queries.h"
#include "data/queries/tower_queries.h"
#include "data/state/data_manager.h"
#include "engine/assets/atlas.h"
#include "engine/canvas/text.h"
#include "lobby/music/music_list_scroll_controller.h"
#include "lobby/music/music_preview_button.h"
#include "lobby/music/song_play_road.h"
#include "tower/model/tower_manager.h"
#include "tower/panel/tower_ui.h"
#include "ui/util/spine_utility.h"

namespace KVRT {
namespace {

// "S" for the marble board's song, the level of an open challenge mission, or empty.
std::string MissionGrade(int musicIndex) {
    MissionInfoData& missions = DataManager::MissionInfo;
    // The marble board comes first, so its song shows "S" even if it also has an open challenge
    // mission.
    if (missions.MarbleMissionMusicIndex == musicIndex) return "S";
    const ChallengeMissionInfo* mission = missions.ChallengeMissionInfo.GetMissionInfo(musicIndex);
    return mission && mission->IsOpen() ? std::to_string(mission->MissionLevel) : "";
}

} // namespace

void MusicListScrollItem::UpdateContent(const MusicScrollItemInfo& itemData) {
    _currentData = itemData;
    GetNode().SetName(itemData.musicInfo ? fmt::format("Song{}", itemData.MusicIndex) : "GroupEnd");
    SetUI();
}

void MusicListScrollItem::RefreshContent() {
    if (IsActiveSelf()) SetUI();
}

void MusicListScrollItem::SelectContent(int index) {
    // A cell whose index does not match clears its mark, so the same call can go to several cells
    // and leave one marked. The result is kept in the row copy, so that a later SetUI draws it
    // again.
    _currentData.isPrevPlay = index == DataIndex();
    ShowClipState();
}

void MusicListScrollItem::SetUI() {
    _view->StopStars();
    _view->SetActive(_currentData.musicInfo != nullptr);
    // This also runs for a row without a song: a cell reused for another index must stop the
    // preview of its former song, which SetMusicIndex does when the index changes.
    previewButton->SetMusicIndex(_currentData.MusicIndex);
    // The title is settled before the early return, so that a reused cell drops its old title even
    // when the new row has no song.
    ShowGroupTitle();
    if (!_currentData.musicInfo) return;

    _view->Show(*_currentData.musicInfo, _currentData.isUnLock);
    ShowClipState();
    ShowMission();
    if (!_currentData.isUnLock) ShowLock();
}

void MusicListScrollItem::ShowClipState() {
    _clipIdleGroup->SetActive(!_currentData.isPrevPlay);
    _clipPlayingGroup->SetActive(_currentData.isPrevPlay);
}

void MusicListScrollItem::ShowLock() {
    // A tower level of 0 marks a row outside the stage list: it gets the other unlock text and no
    // tower icon.
    const bool inStageList = _currentData.towerLevel != 0;
    _specialLock->SetActive(_currentData.Type == MusicListType::Special);
    if (_currentData.Type == MusicListType::Special) _highlightIcons.Show();
    _normalLock->SetActive(_currentData.Type != MusicListType::Special);
    _lockIconImg->SetActive(inStageList);
    _unlockTxt->SetText(LanguageUtility::GetDescriptionFormat(
        inStageList ? "LOBBY_FLOOR_SELECT_TITLE" : "LOBBY_CHALLENGE_CLEAR_TARGET", _currentData.towerName));

    const auto& icons = TowerManager::Instance().TowerIconAtlas();
    // The atlas may not be loaded yet. The sprite is then left as it is, and
    // MusicMenuItem::PlayOpenTween refreshes the stage list once the icons are in.
    if (!inStageList || !icons) return;
    if (auto icon = icons->Find(TowerInfoUtility::GetTowerInfoData(_currentData.GroupIndex)->IconName)) {
        _lockIconImg->SetSprite(std::move(icon));
    }
}

void MusicListScrollItem::ShowMission() {
    const bool challenge = DataManager::PlayerInfo.CurrGameMode == GameModeType::ChallengeMode;
    // Outside challenge mode the grade stays empty, which hides the badge. A mission of level 3
    // picks the skin "LV_3", the marble board's song "LV_S".
    const std::string grade = challenge ? MissionGrade(_currentData.MusicIndex) : "";
    _challengeMissionSpine->SetActive(!grade.empty());
    if (grade.empty()) return;
    SpineUtility::SetAnimationSkin(_challengeMissionSpine, fmt::format("LV_{}", grade));
    SpineUtility::SetAnimation(_challengeMissionSpine, 0, "Idle", true, {.isBlend = true});
}

void MusicListScrollItem::ShowGroupTitle() {
    _lvTitleGroupObject->SetActive(_currentData.IsTop());
    if (!_currentData.IsTop()) return;
    const TitleLook& look = _currentData.isUnLock ? _unlockTitle : _lockTitle;
    _topImg->SetSprite(look.plate);
    _groupTitletxt->SetText(_currentData.towerName);
    _groupTitletxt->SetColor(look.text);
    _groupTitletxt->GetComponent<Outline>()->SetColor(look.outline);
}

SongTap MusicListScrollItem::Tap() const {
    return {_currentData.musicInfo, false, _view->GetNode().Position(), _list->CachedScrollRect()};
}

void MusicListScrollItem::OnClickPlay() {
    SongPlayRoad::Instance().OnClickPlay(Tap());
}

void MusicListScrollItem::OnClickPlayAD() {
    SongPlayRoad::Instance().OnClickPlayAD(Tap());
}

void MusicListScrollItem::OnClickBookMark() {
    const MusicInfo* record = DataManager::PlayerInfo.MusicInfo.GetMusicInfo(_currentData.MusicIndex);
    // A song without a record counts as not liked, so the first tap likes it. The view changes
    // only after the update has succeeded, which keeps it equal to the stored state.
    const bool isLike = !record || !record->IsLike;
    if (PlayDataManager::LobbyProc().UpdateMusicIsLike(_currentData.MusicIndex, isLike) == PlayDataResult::Success) {
        _view->ShowLike(isLike);
    }
}

void MusicListScrollItem::OnClickUnlock() {
    if (!_currentData.musicInfo) return;
    PlayDataManager::LobbyProc().UnlockSpecialMusic(_currentData.MusicIndex);
    if (const auto panel = TowerUI::Instance()) panel->Refresh(false);
    SetUI();
}

void MusicListScrollItem::OnClickPreviewMusicPlay() {
    _list->PlayPrevMusic(DataIndex(), _currentData.MusicIndex);
}

// A missing or unused group gives 0. Songs that are unused or have no record add nothing: three
// songs with 3 stars, 2 stars and no record make 5.
int MusicListScrollItem::GetMusicGroupStarCount(const MusicScrollItemInfo& row) {
    const MusicGroupCSVData* group = MusicGroupInfoUtility::GetMusicGroupInfoData(row.GroupIndex);
    if (!group || !group->Use) return 0;
    int stars = 0;
    for (const int index : group->MusicIndex) {
        const MusicInfoCSVData* song = MusicInfoUtility::GetMusicInfoData(index);
        const MusicInfo* record = DataManager::PlayerInfo.MusicInfo.GetMusicInfo(index);
        if (song && song->Use && record) stars += record->GetStar;
    }
    return stars;
}

} // namespace KVRT
