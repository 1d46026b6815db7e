/*
 * Fills the theme picker for the next floor and passes the chosen theme on. LoadData builds and
 * sorts the rows, picks the first and writes its index to TowerManager's SelectTowerIdx. A tap on
 * a cell goes through the picker's SelectFloor, which moves the highlight, updates that same index
 * and tells the tower UI. Meanwhile OnFrame parses ahead for the cells in view, and OnDisable
 * drops what it holds.
 */
#include "tower/panel/floor_select_scroll.h"

#include <algorithm>
#include <set>

#include "data/queries/tower_queries.h"
#include "data/state/data_manager.h"
#include "engine/assets/atlas.h"
#include "engine/canvas/image.h"
#include "engine/tween/tween.h"
#include "tower/model/tower_manager.h"
#include "tower/panel/tower_ui.h"

namespace KVRT {

void FloorSelectScrollController::LoadData() {
    _tableData.clear();
    // Points into _tableData, so it has to be dropped whenever the table is cleared or reordered.
    _curSelectInfo = nullptr;
    if (_leftObj) _leftObj->SetActive(false);
    if (_rightObj) _rightObj->SetActive(true);
    if (const auto scroll = CachedScrollRect(); scroll && scroll->content) {
        Tween::MoveAnchoredX(scroll->content, 0, 0.1f);
    }
    const auto& floors = DataManager::PlayerInfo.TowerInfo;
    const int floorLevel = DataManager::PlayerInfo.FloorLevel;
    int counter = 10000;
    for (const auto* row : TowerInfoUtility::TowerInfoTableData()) {
        FloorSelectItemInfo info{row->Index, false, !floors.IsOpenTower(row->Index), floors.GetMaxFloor(row->Index)};
        // Themes built again and again go last, the later rows first; the one being built now at the very end.
        if (floors.IsCloneCheck(row->Index)) info.MaxFloor = info.MaxFloor == floorLevel ? 999999999 : counter--;
        _tableData.push_back(info);
    }
    // Only the tie-break: the stable sort on MaxFloor below decides first, and rows with equal
    // MaxFloor keep this order, new ones first and then by index.
    std::ranges::sort(_tableData, [](const auto& a, const auto& b) {
        if (a.IsNewSong != b.IsNewSong) return a.IsNewSong;
        return a.TowerIndex < b.TowerIndex;
    });
    std::ranges::stable_sort(_tableData, {}, &FloorSelectItemInfo::MaxFloor);
    if (!_tableData.empty()) {
        _tableData.front().IsSelect = true;
        // Taken after both sorts, since sorting moves the rows under a pointer.
        _curSelectInfo = &_tableData.front();
        TowerManager::Instance().SelectTowerIdx = _curSelectInfo->TowerIndex;
    }
    UpdateContents();
}

void FloorSelectScrollController::OnFrame() {
    TableViewController::OnFrame();
    std::set<int> shown;
    for (const auto& cell : Cells()) {
        if (cell && cell->GetNode().IsActiveSelf())
            shown.insert(static_cast<FloorSelectScrollItem&>(*cell).TowerIndex());
    }
    std::erase_if(_parsedAhead, [&](const auto& entry) { return !shown.contains(entry.first); });
    for (const int tower : shown) {
        // Index 0 is a cell not filled yet. The call below creates the map entry even if
        // ParseAhead returns false, so a theme is tried once for as long as its cell stays shown.
        if (tower == 0 || _parsedAhead.contains(tower)) continue;
        if (TowerManager::Instance().ParseAhead(tower, _parsedAhead[tower])) break;
    }
}

void FloorSelectScrollController::OnDisable() {
    TableViewController::OnDisable();
    _parsedAhead = {};
}

void FloorSelectScrollController::SelectFloor(int toweridx) {
    if (_tableData.empty()) return;
    for (auto& info : _tableData) {
        info.IsSelect = info.TowerIndex == toweridx;
        if (info.IsSelect) _curSelectInfo = &info;
    }
    TowerManager::Instance().SelectTowerIdx = toweridx;
    if (_towerUI) _towerUI->SelectFloorUI(toweridx, FloorBgType::A);
    UpdateContents();
}

void FloorSelectScrollController::OnScrollPosChanged(Vec2 pos) {
    TableViewController::OnScrollPosChanged(pos);
    // At 0.05 only the right arrow shows, at 0.5 both, at 0.9 only the left.
    if (_leftObj) _leftObj->SetActive(pos.x > 0.1f);
    if (_rightObj) _rightObj->SetActive(pos.x <= 0.8f);
}

void FloorSelectScrollItem::UpdateContent(const FloorSelectItemInfo& itemData) {
    _currentData = itemData;
    _selectObject->SetActive(false);
    // Cells are reused: without this the earlier theme's icon would stay until the atlas arrives.
    _iconImg->SetSprite(nullptr);
    auto& tower = TowerManager::Instance();
    if (tower.TowerIconAtlas()) {
        ShowIcon(tower.TowerIconAtlas());
    } else {
        tower.LoadAsyncTowerIcon(Bind(this, &FloorSelectScrollItem::ShowIcon));
    }
    _newBadge->SetActive(itemData.IsNewSong);
    _selectObject->SetActive(itemData.IsSelect);
}

void FloorSelectScrollItem::ShowIcon(std::shared_ptr<Atlas> icons) {
    // Looks up the theme the cell holds now, not the one it held when the load began, so a late
    // atlas still gives the right icon.
    const TowerInfoCSVData* row = TowerInfoUtility::GetTowerInfoData(_currentData.TowerIndex);
    if (icons && row) _iconImg->SetSprite(icons->Find(row->IconName));
}

void FloorSelectScrollItem::OnClickFloorIcon() {
    // Skips an unfilled cell and the theme already selected.
    if (_currentData.TowerIndex == 0 || _currentData.TowerIndex == TowerManager::Instance().SelectTowerIdx) return;
    _picker->SelectFloor(_currentData.TowerIndex);
}

} // namespace KVRT
