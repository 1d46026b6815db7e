#pragma once

#include "lobby/music/song_list.h"
#include "lobby/music/song_row_view.h"

namespace KVRT {

struct SongTap;

struct MusicLikeScrollItemInfo {
    bool IsEmpty = true; // it only fills the view
    const MusicInfoCSVData* musicInfo = nullptr;
};

// The song popup's list of the favourites that the player may play.
class MusicLikeScrollController : public SongList<MusicLikeScrollItemInfo> {
public:
    // `size` is the height of the view; 0 keeps the last one.
    void LoadData(float verticalPosition, float size);
    void UpdateSortUI();
    void OnClickSort();
    void MoveContents() { ScrollToTop(); }
    void Close() { DisableContent(); }

    float CellHeightAtIndex(int index) const override { return _normalHeight; }

    float _normalHeight = 145;
    Ref<Text> _sortText;
    Ref<Node> _sortArrowIcon;
    Ref<Node> _emptyHint;

private:
    Routine PlaceAfterLayout(float verticalPosition);

    MusicSortType _selectSortType = MusicSortType::StageNumberAsc;
    float _size = 0;
};

class MusicLikeScrollItem : public TableViewCell<MusicLikeScrollItemInfo> {
public:
    void UpdateContent(const MusicLikeScrollItemInfo& itemData) override;
    void RefreshContent() override;
    void DisableContent() override { _view->StopStars(); }

    void OnClickPlay();
    void OnClickAdVideo();
    void OnClickLikeOff();
    void OnClickCustomCollection() { OpenSongLooks(_currentItem.musicInfo->Index); }

    Ref<MusicLikeScrollController> _list;
    Ref<SongRowView> _view;
    Ref<Node> _emptyGroup;

private:
    SongTap Tap() const;

    MusicLikeScrollItemInfo _currentItem;

    WIRED(_list, _view, _emptyGroup)
};

} // namespace KVRT
