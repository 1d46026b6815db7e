/*
 * Fills the list of styles for one interior slot and reports the player's choice to the tower UI.
 * LoadData turns the slot's style group into sorted rows, marks the starting selection and places
 * the scroll content. A tap on a cell calls the picker's SelectInteriorItem, which moves the mark,
 * passes the style with its ad and completion flags to the tower UI, and redraws the cells.
 */
#include "tower/panel/interior_select_scroll.h"

#include <algorithm>

#include "core/view/gray_ui.h"
#include "data/queries/tower_queries.h"
#include "engine/canvas/image.h"
#include "tower/model/tower_manager.h"
#include "tower/panel/tower_ui.h"

namespace KVRT {

void InteriorSelectScrollController::LoadData(const TowerInteriorInfoCSVData& interiorData, TowerUIType uiType,
                                              bool isFree, TowerInteriorType swapOri) {
    _tableData.clear();
    _curSelectInfo = nullptr;
    if (_leftObj) _leftObj->SetActive(false);
    // Both arrows start hidden and stay so until a scroll event arrives while scrolling is
    // enabled.
    if (_rightObj) _rightObj->SetActive(false);
    if (interiorData.InteriorGroup.empty()) return;
    for (int i = 0; i < int(interiorData.InteriorGroup.size()); ++i) {
        const auto* style = TowerInteriorEtcInfoUtility::GetInteriorEtcDataByIndex(interiorData.InteriorGroup[i]);
        const auto type = TowerInteriorType(style ? style->TowerInteriarType : 0);
        // Group entries without a style record, and types from SpecialTypeA upwards, get no row.
        if (!style || type >= TowerInteriorType::SpecialTypeA) continue;
        // CreatType counts from 1 over the whole group, skipped entries included: a value of 2
        // marks InteriorGroup[1], whatever row that becomes.
        _tableData.push_back(
            {.TowerIndex = interiorData.TowerIndex,
             .InteriorIndex = interiorData.Index,
             .Order = interiorData.Order,
             .InteriorType = type,
             .TowerUiType = uiType,
             .IsAdType = interiorData.CreatType == i + 1,
             .IsComplete = true,
             .interiorSprite = TowerManager::Instance().InteriorIcon(interiorData.TowerIndex, style->TypeSprite)});
    }
    // Must come before the selection below, which keeps a pointer and a position into the table.
    std::ranges::stable_sort(_tableData, [](const auto& a, const auto& b) {
        if (a.InteriorType != b.InteriorType) return a.InteriorType < b.InteriorType;
        if (a.IsSpecial != b.IsSpecial) return a.IsSpecial;
        return a.IsComplete && !b.IsComplete;
    });
    int selected = 0;
    // A swap starts on the style given in swapOri; if it has no row, nothing is selected and the
    // list opens at position 0. Other uses start on the first row.
    if (uiType == TowerUIType::Swap) {
        const auto found = std::ranges::find(_tableData, swapOri, &InteriorSelectItemInfo::InteriorType);
        if (found != _tableData.end()) {
            found->IsSelect = true;
            _curSelectInfo = &*found;
            selected = int(found - _tableData.begin());
        }
    } else if (!_tableData.empty()) {
        _tableData.front().IsSelect = true;
        _curSelectInfo = &_tableData.front();
    }
    if (_sideGroup) _sideGroup->SetActive(_tableData.size() > 3);
    UpdateContents();
    const auto scroll = CachedScrollRect();
    if (!scroll || !scroll->content) return;
    // Three rows already scroll, but the side group needs four. With one or two rows scrolling is
    // off and the content sits at a fixed x of 140.
    const bool scrolls = _tableData.size() > 2;
    scroll->SetEnabled(scrolls);
    const Vec2 at = scroll->content->AnchoredPosition();
    scroll->content->SetAnchoredPosition({scrolls ? -GetContentRectPos(selected) : 140.f, at.y});
}

void InteriorSelectScrollController::SelectInteriorItem(TowerInteriorType interiorType) {
    if (_tableData.empty()) return;
    // A type without a row leaves this null, and the tower UI then gets false for both flags.
    _curSelectInfo = nullptr;
    for (auto& info : _tableData) {
        info.IsSelect = info.InteriorType == interiorType;
        if (info.IsSelect && !_curSelectInfo) _curSelectInfo = &info;
    }
    const bool isAdType = _curSelectInfo && _curSelectInfo->IsAdType;
    const bool isComplete = _curSelectInfo && _curSelectInfo->IsComplete;
    if (_towerUI) _towerUI->SelectUI(interiorType, isAdType, isComplete);
    UpdateContents();
}

void InteriorSelectScrollController::OnScrollPosChanged(Vec2 pos) {
    TableViewController::OnScrollPosChanged(pos);
    // With scrolling off the arrows keep the hidden state that LoadData gave them.
    if (!CachedScrollRect() || !CachedScrollRect()->IsEnabled()) return;
    if (_leftObj) _leftObj->SetActive(pos.x > 0.1f);
    if (_rightObj) _rightObj->SetActive(pos.x <= 0.8f);
}

void InteriorSelectScrollItem::UpdateContent(const InteriorSelectItemInfo& itemData) {
    _currentData = itemData;
    // Cleared first because the ad and equip marks are each set for one UI type only; a reused
    // cell would otherwise keep an old one.
    for (const auto& mark : {_selectObject, _adIconObject, _equipObject, _lockObject}) mark->SetActive(false);
    _iconImg->SetSprite(itemData.interiorSprite);
    if (_grayUI) _grayUI->SetGrayMaterial(!itemData.IsComplete);
    _selectObject->SetActive(itemData.IsSelect);
    _lockObject->SetActive(!itemData.IsComplete);
    if (itemData.TowerUiType == TowerUIType::Making) _adIconObject->SetActive(itemData.IsAdType);
    if (itemData.TowerUiType == TowerUIType::Swap) _equipObject->SetActive(itemData.IsEquip);
}

void InteriorSelectScrollItem::OnClickInteriorIcon() {
    // Skips an unfilled cell and the style already selected.
    if (_currentData.InteriorType == TowerInteriorType::None ||
        _currentData.InteriorType == TowerManager::Instance().SelectInteriorType) {
        return;
    }
    _picker->SelectInteriorItem(_currentData.InteriorType);
}

} // namespace KVRT
