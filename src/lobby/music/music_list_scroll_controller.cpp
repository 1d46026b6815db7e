/*
 * Fills the stage or special song list from MusicListRows, gives each row its height, and keeps
 * the strip of tower shortcuts in step with what is on screen. A scroll goes through
 * OnScrollPosChanged to FollowList, which reselects only when the tower at the top has changed; a
 * shortcut goes the other way, through ShortCutScrollTab, and moves the list. Both directions meet
 * in SelectGroup and share _preGroup. Close saves the scroll offset in a global and
 * SetScrollRectPos restores it, so LoadData has to fill the rows before either is of use.
 */
#include "lobby/music/music_list_scroll_controller.h"

#include "data/queries/language_utility.h"
#include "data/queries/music_queries.h"
#include "data/state/data_manager.h"
#include "engine/canvas/text.h"
#include "lobby/music/music_list_short_cut_scroll.h"
#include "lobby/music/music_preview_button.h"
#include "ui/effects/appear_disappear_move_object.h"
#include "ui/util/global_value_utility.h"

namespace KVRT {
namespace {

// A saved offset equal to this counts as no saved place, and SetScrollRectPos then looks for the
// newest tower instead.
constexpr float kNeverClosed = 1;
// The first two cells may be the end of the group before.
constexpr int kRowThatNamesTheGroup = 2;

// Channels must lie between 0 and 1 to give two hex digits each: 0.5 becomes 127.5, is rounded to
// 128 and printed as 80, while 2 would print as 1FE and spoil the tag.
std::string Colored(int number, Color color) {
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b), number);
}

} // namespace

void MusicListScrollController::OnCreate() {
    MusicPreviewButton::OnPreviewStarted.Add(Bind(this, &MusicListScrollController::StopPrevMusic));
}

void MusicListScrollController::LoadData(float, bool isSpecial) {
    _isSpecial = isSpecial;
    _modeToggle->Refresh();
    MusicListRows list = isSpecial ? MusicListRows::Special() : MusicListRows::Stage();
    _tableData = std::move(list.rows);
    _shortCutInfos = std::move(list.shortCuts);

    if (isSpecial) {
        SetContentOffset(0);
    } else {
        // The rows are already the new ones while the scroll place is still the old, so this
        // selects the tower now in view, or keeps the former one if the view lies past the last
        // row. The shortcuts must have been replaced by now, because SelectGroup marks them and
        // passes them to the strip.
        SelectGroup(GroupInView().value_or(_preGroup));
        ShortCutAppear(false);
    }
    UpdateContents();
    SetStarInfo();
}

// An index outside the table has height 0. Only Normal rows get the active height, so Secreat rows
// are as high as Special ones.
float MusicListScrollController::CellHeightAtIndex(int index) const {
    if (!HasRecord(index)) return 0;
    const MusicListType type = _tableData[index].Type;
    if (type == MusicListType::Line) return _baseLineHeight;
    return type == MusicListType::Normal ? _baseActiveMusicItemHeight : _baseSpecialMusicItemHeight;
}

void MusicListScrollController::SetStarInfo() {
    const PlayerInfoData& player = DataManager::PlayerInfo;
    const eStageType type = _isSpecial ? eStageType::Special : eStageType::Stage;
    const int clear = player.GetStarCountByType(type), challenge = player.GetChallengeStarCountByType(type);
    const int total = MusicInfoUtility::TotalStarCount(type);
    // The challenge mode's stars are drawn as crowns, and named so.
    const bool clearMode = player.CurrGameMode == GameModeType::ClearMode;
    const std::string earned = clearMode ? Colored(clear, _clearColor) : Colored(challenge, _challengeColor);
    // With 30 clear and 12 challenge stars and a total of 50, clear mode passes 30, 50, 42 and
    // 100: its own count and total, then both modes together.
    _starValueTxt->SetText(LanguageUtility::GetDescriptionFormat(
        clearMode ? "LOBBY_STARCOUNT_TXT" : "LOBBY_CROWNCOUNT_TXT", earned, total, clear + challenge, 2 * total));
}

void MusicListScrollController::OnGameModeChange() {
    SongList::OnGameModeChange();
    SetStarInfo();
}

void MusicListScrollController::SetScrollRectPos() {
    if (GlobalValueUtility::MusicListScrollPosition != kNeverClosed) {
        SetContentOffset(GlobalValueUtility::MusicListScrollPosition);
        // Calling the handler directly brings the selected shortcut in line with the restored
        // offset.
        return OnScrollPosChanged(CachedScrollRect()->NormalizedPosition());
    }
    // The last match wins: with unlocked title rows at 0, 14 and 29 the list opens at 29. Without
    // a match it opens at row 0.
    int newest = 0;
    for (int index = 0; HasRecord(index); ++index) {
        const MusicScrollItemInfo& row = _tableData[index];
        if (row.isUnLock && row.IsTop() && row.towerLevel != 0) newest = index;
    }
    ScrollToRow(newest);
    SelectGroup(DataManager::PlayerInfo.TowerInfo.GetLastTowerInfo());
}

// The top padding leaves room for the title above it.
void MusicListScrollController::ScrollToRow(int index) {
    SetContentOffset(GetContentRectPos(index));
}

void MusicListScrollController::Close() {
    DisableContent();
    StopPrevMusic();
    // A list that was never shown has no place worth remembering.
    if (_isSpecial || _tableData.empty()) return;
    // This is the content's own offset, not a normalized position, because SetScrollRectPos hands
    // it back to SetContentOffset.
    GlobalValueUtility::MusicListScrollPosition = CachedScrollRect()->content->AnchoredPosition().y;
}

void MusicListScrollController::MoveContents() {
    ScrollToTop().OnComplete(Bind(this, &MusicListScrollController::FollowList));
}

void MusicListScrollController::OnScrollPosChanged(Vec2 scrollPos) {
    SongList::OnScrollPosChanged(scrollPos);
    FollowList();
}

std::optional<int> MusicListScrollController::GroupInView() const {
    const int index = GetCellsFirstIndex() + kRowThatNamesTheGroup;
    return HasRecord(index) ? std::optional{_tableData[index].GroupIndex} : std::nullopt;
}

void MusicListScrollController::FollowList() {
    // The comparison with _preGroup keeps the strip from being sorted and filled again on every
    // scroll event within one group.
    if (const auto group = GroupInView(); !_isSpecial && group && group != _preGroup) SelectGroup(*group);
}

// The strip must be loaded before its button is set, since SetShortcutItem looks the tower up in
// the strip's own table. That table is a copy, so its sorting leaves the order here alone.
void MusicListScrollController::SelectGroup(int towerIndex) {
    _preGroup = towerIndex;
    for (auto& info : _shortCutInfos) info.isSelect = info.TowerIndex == towerIndex;
    _shortCutScroll->LoadData(_shortCutInfos);
    _shortCutScroll->SetShortcutItem(towerIndex);
}

void MusicListScrollController::ShortCutScrollTab(int towerIndex) {
    const auto top =
        std::ranges::find_if(_tableData, [&](const auto& row) { return row.IsTop() && row.GroupIndex == towerIndex; });
    SelectGroup(towerIndex);
    // A tower without a title row sends the list to its first row.
    ScrollToRow(top == _tableData.end() ? 0 : int(top - _tableData.begin()));
}

// A sliding panel drops requests, and the button would get out of step with it.
bool MusicListScrollController::IsShortCutSliding() const {
    return std::ranges::any_of(_shortCutAppearGroup, [](const auto& panel) { return panel->IsAction(); });
}

void MusicListScrollController::OnClickShowShortcut() {
    if (IsShortCutSliding()) return;
    ScrollRect& strip = *_shortCutScroll->CachedScrollRect();
    strip.content->SetActive(true);
    // The strip stays disabled while it slides in; the callback given to AppearAction in
    // ShortCutAppear enables it again.
    strip.SetEnabled(false);
    strip.content->SetAnchoredPosition({0, 0});
    ShortCutAppear(true);
}

void MusicListScrollController::OnClickCloseShortcut() {
    if (IsShortCutSliding()) return;
    _shortCutScroll->CachedScrollRect()->content->SetActive(false);
    ShortCutAppear(false);
    _shortCutScroll->Close();
}

void MusicListScrollController::ShortCutAppear(bool isAppear) {
    for (const auto& panel : _shortCutAppearGroup) {
        if (isAppear) {
            panel->AppearAction(AppearDisappearMoveObject::kDefaultTime, 0,
                                Bind(_shortCutScroll->CachedScrollRect(), &ScrollRect::SetEnabled, true));
        } else {
            panel->DisAppearAction();
        }
    }
    _shortcutIconObj->SetActive(!isAppear);
}

} // namespace KVRT
