#pragma once

#include "lobby/music/music_list_rows.h"
#include "lobby/music/song_button_looks.h"
#include "lobby/music/song_row_view.h"
#include "ui/list/table_view_cell.h"

namespace KVRT {

class MusicListScrollController;
class MusicPreviewButton;
struct SongTap;

// A cell of the stage list or the special list. It is named after its song: "Song3".
class MusicListScrollItem : public TableViewCell<MusicScrollItemInfo> {
public:
    struct TitleLook {
        std::shared_ptr<Sprite> plate;
        Color text, outline;
    };

    void UpdateContent(const MusicScrollItemInfo& itemData) override;
    void RefreshContent() override;
    void SelectContent(int index) override;
    void DisableContent() override { _view->StopStars(); }

    void OnClickPlay();
    void OnClickPlayAD();
    void OnClickBookMark();
    void OnClickUnlock();
    void OnClickPreviewMusicPlay();
    void OnClickCustomCollection() { OpenSongLooks(_currentData.MusicIndex); }
    void OnClickPreviewButton() {}

    // The clear-mode stars of all the songs of the row's tower.
    static int GetMusicGroupStarCount(const MusicScrollItemInfo& row);

    Ref<MusicListScrollController> _list;
    Ref<SongRowView> _view;
    Ref<MusicPreviewButton> previewButton;
    Ref<Node> _clipIdleGroup, _clipPlayingGroup;
    Ref<Node> _normalLock, _specialLock; // a closed special song offers its highlight
    AdButtonIcons _highlightIcons;       // its rubies stand for a video
    Ref<Image> _lockIconImg;
    Ref<Text> _unlockTxt;
    Ref<SkeletonGraphic> _challengeMissionSpine;

    Ref<Node> _lvTitleGroupObject;
    Ref<Image> _topImg;
    Ref<Text> _groupTitletxt;
    TitleLook _unlockTitle, _lockTitle;

private:
    void SetUI();
    void ShowClipState();
    void ShowLock();
    void ShowMission();
    void ShowGroupTitle();
    SongTap Tap() const;

    MusicScrollItemInfo _currentData;

    WIRED(_list, _view, previewButton, _clipIdleGroup, _clipPlayingGroup, _normalLock, _specialLock, _lockIconImg,
          _unlockTxt, _challengeMissionSpine, _lvTitleGroupObject, _topImg, _groupTitletxt)
};

} // namespace KVRT
