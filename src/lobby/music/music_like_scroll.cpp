/*
 * Fills the list of liked songs and handles its sorting and its rows' buttons. LoadData is the one
 * way in: it rebuilds the rows from the player's records, pads them to fill the view, and sets the
 * scroll position at the end of the frame. The sort order lives in a global value that LoadData
 * reads again each time, so changing the sort means writing that value and reloading. A row passes
 * play and video taps on to SongPlayRoad.
 */
#include "lobby/music/music_like_scroll.h"

#include "core/app/game_manager.h"
#include "data/play_data/play_data_manager.h"
#include "data/queries/language_utility.h"
#include "data/queries/music_queries.h"
#include "data/state/data_manager.h"
#include "engine/canvas/text.h"
#include "lobby/music/song_play_road.h"
#include "ui/util/global_value_utility.h"

namespace KVRT {
namespace {

constexpr float kTop = 1, kSameSize = 0;

std::vector<int> LikedSongs() {
    std::vector<int> songs;
    for (const MusicInfo& record : DataManager::PlayerInfo.MusicInfo.MusicInfoList()) {
        if (record.IsLike && MusicInfoUtility::isVaildMusic(record.MusicIndex)) songs.push_back(record.MusicIndex);
    }
    return songs;
}

} // namespace

void MusicLikeScrollController::LoadData(float verticalPosition, float size) {
    // Started first, but it waits for the end of the frame, so the position is applied after the
    // rows below have been replaced.
    GameManager::Instance().StartTask(PlaceAfterLayout(verticalPosition));
    _modeToggle->Refresh();
    if (size != kSameSize) _size = size;
    _selectSortType = GlobalValueUtility::LobbyMusicLikeTabSortType;
    UpdateSortUI();

    _tableData.clear();
    for (const int index : MusicInfoUtility::Sort(LikedSongs(), _selectSortType, true)) {
        if (const auto* song = MusicInfoUtility::GetMusicInfoData(index)) _tableData.push_back({false, song});
    }
    // Must be set before the padding, after which the table is no longer empty even without songs.
    _emptyHint->SetActive(_tableData.empty());
    // A view of 900 with rows of 145 holds 6, so 4 songs get 2 blank rows. The check on the height
    // prevents a division by zero.
    const int rowsInView = int(_normalHeight) > 0 ? int(_size) / int(_normalHeight) : 0;
    // The added rows are default ones: marked empty, with no song.
    if (std::ssize(_tableData) < rowsInView) _tableData.resize(rowsInView);
    UpdateContents();
}

Routine MusicLikeScrollController::PlaceAfterLayout(float verticalPosition) {
    co_await Wait::EndOfFrame();
    CachedScrollRect()->StopMovement();
    CachedScrollRect()->SetVerticalNormalizedPosition(verticalPosition);
}

void MusicLikeScrollController::UpdateSortUI() {
    using enum MusicSortType;
    const bool byNumber = _selectSortType == StageNumberAsc || _selectSortType == StageNumberDesc;
    const bool ascending = _selectSortType == StageNumberAsc || _selectSortType == PointAsc;
    _sortText->SetText(LanguageUtility::GetDescription(byNumber ? "MUSIC_SORT_STAGE_NUM" : "MUSIC_SORT_POINT"));
    _sortArrowIcon->SetRotation(ascending ? 180 : 0);
}

void MusicLikeScrollController::OnClickSort() {
    // Steps to the next order and wraps from the last to the first. This relies on the sort types
    // counting up from 0 without gaps and on Max coming last.
    GlobalValueUtility::LobbyMusicLikeTabSortType = MusicSortType((int(_selectSortType) + 1) % int(MusicSortType::Max));
    LoadData(kTop, kSameSize);
}

void MusicLikeScrollItem::UpdateContent(const MusicLikeScrollItemInfo& itemData) {
    _currentItem = itemData;
    RefreshContent();
}

void MusicLikeScrollItem::RefreshContent() {
    // The cell may have shown another song until now, so its stars stop before the new content is
    // set.
    _view->StopStars();
    _emptyGroup->SetActive(_currentItem.IsEmpty);
    _view->SetActive(!_currentItem.IsEmpty);
    if (IsActiveSelf() && _currentItem.musicInfo) _view->Show(*_currentItem.musicInfo, true);
}

SongTap MusicLikeScrollItem::Tap() const {
    return {_currentItem.musicInfo, true, _view->GetNode().Position(), _list->CachedScrollRect()};
}

void MusicLikeScrollItem::OnClickPlay() {
    SongPlayRoad::Instance().OnClickPlay(Tap());
}

void MusicLikeScrollItem::OnClickAdVideo() {
    SongPlayRoad::Instance().OnClickAdVideo(Tap());
}

void MusicLikeScrollItem::OnClickLikeOff() {
    const auto result = PlayDataManager::LobbyProc().UpdateMusicIsLike(_currentItem.musicInfo->Index, false);
    // The song no longer counts as liked, so a reload drops its row; if the update fails, the list
    // stays as it is.
    if (result == PlayDataResult::Success) _list->LoadData(kTop, kSameSize);
}

} // namespace KVRT
