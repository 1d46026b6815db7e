/*
 * Declares the row data, the list controller and the cell for choosing a slot's style. The
 * controller owns the rows and the selection; each cell keeps a copy of its row and sends taps
 * back through _picker, so the selection changes in one place and the cells are redrawn from it.
 */
#pragma once

#include <memory>

#include "data/tables/tower_records.h"
#include "tower/view/tower_ui_type.h"
#include "ui/list/table_view_controller.h"

namespace engine {
class Image;
} // namespace engine

namespace KVRT {

class GrayUI;
class TowerUI;

// A regular style of one slot.
struct InteriorSelectItemInfo {
    // Copied from the slot's table row, so these three are the same in all rows of one load.
    int TowerIndex = 0, InteriorIndex = 0, Order = 0;
    TowerInteriorType InteriorType = TowerInteriorType::None;
    TowerUIType TowerUiType = TowerUIType::None;
    // IsAdType marks the style whose place in the slot's group, counted from 1, equals CreatType.
    bool IsSelect = false, IsEquip = false, IsAdType = false, IsComplete = false, IsSpecial = false;
    std::shared_ptr<Sprite> interiorSprite;
};

// The styles of the slot that the sheet is open for.
class InteriorSelectScrollController : public TableViewController<InteriorSelectItemInfo> {
public:
    static Ref<InteriorSelectScrollController> Instance() { return _instance; }

    void LoadData(const TowerInteriorInfoCSVData& interiorData, TowerUIType uiType, bool isFree,
                  TowerInteriorType swapOri);
    void SelectInteriorItem(TowerInteriorType interiorType);
    const std::vector<InteriorSelectItemInfo>& Infos() const { return _tableData; }

    // One width for all cells, whatever the index.
    float CellWidthAtIndex(int index) const override { return _baseItemWidth; }
    void OnScrollPosChanged(Vec2 pos) override;
    void OnCreate() override { _instance = this; }

    float _baseItemWidth = 0;
    Ref<Node> _leftObj, _rightObj, _sideGroup;
    Ref<TowerUI> _towerUI;

private:
    // Holds the controller created last.
    static inline Ref<InteriorSelectScrollController> _instance;
    // Points into _tableData: clearing, growing or sorting the table makes it stale, so set it
    // again afterwards.
    const InteriorSelectItemInfo* _curSelectInfo = nullptr;
};

class InteriorSelectScrollItem : public TableViewCell<InteriorSelectItemInfo> {
public:
    void UpdateContent(const InteriorSelectItemInfo& itemData) override;
    // Redraws from the cell's own copy, without asking the controller.
    void RefreshContent() override { UpdateContent(_currentData); }
    void OnClickInteriorIcon();

    Ref<InteriorSelectScrollController> _picker;
    Ref<Image> _iconImg;
    Ref<Node> _selectObject, _equipObject, _adIconObject, _lockObject;
    Ref<GrayUI> _grayUI;

private:
    InteriorSelectItemInfo _currentData;

    WIRED(_picker, _iconImg, _selectObject, _equipObject, _adIconObject, _lockObject, _grayUI)
};

} // namespace KVRT
