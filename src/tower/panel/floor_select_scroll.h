#pragma once

#include <map>
#include <memory>

#include "ui/list/table_view_controller.h"

namespace engine {
class Atlas;
class Image;
class SkeletonData;
class SkeletonGraphic;
} // namespace engine

namespace KVRT {

class TowerUI;

// A theme for the next floor.
struct FloorSelectItemInfo {
    int TowerIndex = 0;
    bool IsSelect = false;
    bool IsNewSong = false; // never built
    int MaxFloor = 0;       // the sort key
};

// The themes for the next floor, new ones first.
class FloorSelectScrollController : public TableViewController<FloorSelectItemInfo> {
public:
    static Ref<FloorSelectScrollController> Instance() { return _instance; }

    void LoadData();
    void SelectFloor(int toweridx);
    int SelectInfoIdx() const { return _curSelectInfo ? _curSelectInfo->TowerIndex : 0; }
    bool IsSelectNew() const { return _curSelectInfo && _curSelectInfo->IsNewSong; }
    const std::vector<FloorSelectItemInfo>& Infos() const { return _tableData; }

    float CellWidthAtIndex(int index) const override { return _baseItemWidth; }
    void OnScrollPosChanged(Vec2 pos) override;
    void OnCreate() override { _instance = this; }
    // A theme a frame of those the list shows has its skeletons parsed, so that the frame of a tap on it builds its
    // tower without reading files; a theme's parses go when its cell is no longer shown, and all when the picker goes.
    void OnFrame() override;
    void OnDisable() override;

    float _baseItemWidth = 0;
    Ref<Node> _leftObj, _rightObj;
    Ref<TowerUI> _towerUI;

private:
    static inline Ref<FloorSelectScrollController> _instance;
    const FloorSelectItemInfo* _curSelectInfo = nullptr;
    std::map<int, std::vector<std::shared_ptr<const SkeletonData>>> _parsedAhead; // by theme
};

class FloorSelectScrollItem : public TableViewCell<FloorSelectItemInfo> {
public:
    void UpdateContent(const FloorSelectItemInfo& itemData) override;
    void RefreshContent() override { UpdateContent(_currentData); }
    void OnClickFloorIcon();
    int TowerIndex() const { return _currentData.TowerIndex; }

    Ref<FloorSelectScrollController> _picker;
    Ref<Image> _iconImg;
    Ref<Node> _selectObject, _newBadge;

private:
    void ShowIcon(std::shared_ptr<Atlas> icons);

    FloorSelectItemInfo _currentData;

    WIRED(_picker, _iconImg, _selectObject, _newBadge)
};

} // namespace KVRT
