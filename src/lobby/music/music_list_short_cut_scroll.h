#pragma once

#include "lobby/music/music_list_rows.h"
#include "ui/list/table_view_controller.h"

namespace engine {
class Atlas;
class Image;
} // namespace engine

namespace KVRT {

class GrayUI;
class MusicListScrollController;
class MusicListShortCutScrollItem;

// The strip of tower icons that jump to a group of the stage list.
class MusicListShortCutScrollController : public TableViewController<MusicScrollShortCutItemInfo> {
public:
    void LoadData(std::vector<MusicScrollShortCutItemInfo> infos);
    // Shows that tower on the button that opens the strip.
    void SetShortcutItem(int towerindex);
    const MusicScrollShortCutItemInfo* GetShortCutInfo(int towerIdx) const;
    void ShortCut(int towerIndex);
    void Close();

    float CellWidthAtIndex(int index) const override { return _baseMusicItemWidth; }

    float _baseMusicItemWidth = 0;
    Ref<MusicListShortCutScrollItem> _shortcutIcon;
    Ref<MusicListScrollController> _musicListScroll;

    WIRED(_shortcutIcon, _musicListScroll)
};

class MusicListShortCutScrollItem : public TableViewCell<MusicScrollShortCutItemInfo> {
public:
    void UpdateContent(const MusicScrollShortCutItemInfo& itemData) override;
    void RefreshContent() override { UpdateContent(_currentData); }
    // Without the selection mark.
    void SetScrollIconUI(const MusicScrollShortCutItemInfo& info);
    void OnClickShortCut() { _strip->ShortCut(_currentData.TowerIndex); }

    Ref<MusicListShortCutScrollController> _strip;
    Ref<Image> _iconImg;
    Ref<Node> _lockIcon, _selectObject;
    Ref<GrayUI> _grayUI;

private:
    void ShowIcon(std::shared_ptr<Atlas> icons);

    MusicScrollShortCutItemInfo _currentData;

    WIRED(_iconImg, _lockIcon, _selectObject, _grayUI)
};

} // namespace KVRT
