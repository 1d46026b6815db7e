#include "tower/panel/tower_view_link.h"

#include "core/app/game_manager.h"
#include "data/play_data/play_data_manager.h"
#include "data/queries/key_value_info_utility.h"
#include "data/state/data_manager.h"
#include "engine/canvas/canvas.h"
#include "tower/model/tower_manager.h"
#include "tower/panel/tower_ui.h"
#include "tower/view/object_copy.h"
#include "tower/view/tower_item.h"
#include "tower/view/tower_item_controller.h"
#include "ui/goods/goods_get_manager.h"

namespace KVRT {
namespace {

using State = TowerInteriorState;

// TODO(tower view): the floors, their slots and the previews. Until the view answers these, a slot's record is changed
// here as the slot itself would change it, so that the panel's roads end as they will with the view.
void WriteSlot(int tower, int floor, int order, TowerInteriorType type, State state, bool restart) {
    auto& slots = DataManager::PlayerInfo.TowerInteriorInfo;
    auto& slot = slots.GetOrAddTowerinteriorInfo(tower, floor, order);
    slot.IsUnLock = true;
    slot.SelectType = type;
    slot.State = state;
    if (restart) slot.StartTime = DateTime::Now().ToString();
}

} // namespace

void TowerViewLink::AppearTopUI() {
    if (const auto view = TowerItemController::Instance()) view->AppearTopUI();
}

void TowerViewLink::ReleaseForSong() {
    DestroyPreview();
    // TODO(tower view): `TowerSupportUI::Release` once the visitors' bubbles land.
}

void TowerViewLink::DestroyPreview() {
    if (const auto copy = ObjectCopy::Instance()) copy->DestroyGameObject();
}

namespace {

Ref<TowerItemController> View() {
    return TowerItemController::Instance();
}

// A floor the view shows; the records are changed here for one it does not.
bool HasFloor(int tower, int floor) {
    const auto view = View();
    return view && view->GetTowerItem(tower, floor);
}

} // namespace

void TowerViewLink::CreateTowerInteriorItem(int order, TowerInteriorType type, Action<> complete) {
    const auto& tower = TowerManager::Instance();
    if (HasFloor(tower.CurTowerIndex, tower.CurFloorIndex))
        return View()->CreateTowerInteriorItem(order, type, complete);
    WriteSlot(tower.CurTowerIndex, tower.CurFloorIndex, order, type, State::Wait, true);
    complete();
}

void TowerViewLink::ImmdiateTowerInteriorItem(int order, int tower, int floor, TowerInteriorType type,
                                              Action<> complete) {
    if (HasFloor(tower, floor)) return View()->ImmdiateTowerInteriorItem(order, tower, floor, type, complete);
    WriteSlot(tower, floor, order, type, State::BatchComplete, false);
    complete();
}

void TowerViewLink::SwapTowerInteriorItem(int order, int tower, int floor, TowerInteriorType type, Action<> complete) {
    if (HasFloor(tower, floor)) return View()->SwapTowerInteriorItem(order, tower, floor, type, complete);
    DataManager::PlayerInfo.TowerInteriorInfo.SetSelectType(tower, floor, order, type);
    complete();
}

void TowerViewLink::PreviewTowerInteriorItem(int order, int tower, int floor, TowerInteriorType type,
                                             TowerUIType uiType) {
    if (const auto view = View()) view->PreviewTowerInteriorItem(order, tower, floor, type, uiType);
}

void TowerViewLink::SwapStartTowerInteriorItem(int order, int tower, int floor, TowerInteriorType type) {
    if (const auto view = View()) view->SwapStartTowerInteriorItem(order, tower, floor, type);
}

void TowerViewLink::SwapEndTowerInteriorItem(int tower, int floor) {
    if (const auto view = View()) view->SwapEndTowerInteriorItem(tower, floor);
    TowerManager::Instance().IsSwapMode = false;
    DestroyPreview();
}

void TowerViewLink::BatchCompleteTowerInteriorItem(int order, int tower, int floor) {
    if (HasFloor(tower, floor)) {
        return View()->SetAutoScroll(tower, floor, [order, tower, floor] {
            if (const auto view = View()) view->BatchCompleteTowerInteriorItem(order, tower, floor);
        });
    }
    DataManager::PlayerInfo.TowerInteriorInfo.SetState(tower, floor, order, State::BatchComplete);
    if (const auto panel = TowerUI::Instance()) panel->Refresh(true);
}

void TowerViewLink::SetTowerUI(int order, int tower, int floor, TowerInteriorType itemType, TowerUIType uiType) {
    const auto panel = TowerUI::Instance();
    if (!panel || uiType == TowerUIType::None) return;
    panel->SetSelectGroup(TowerManager::Instance().GetInteriorData(order, tower), floor, itemType, uiType, false,
                          TowerInteriorType::TypeA);
}

// TODO(tower view): the object preview's copy of the slot, once it lands; until then the tower's middle.
Vec2 TowerViewLink::PreviewTarget(TowerInteriorType type) {
    const auto view = View();
    return view && view->_mainRt ? Vec2(view->_mainRt->Position()) : Vec2{0, 0};
}

void TowerViewLink::SetPreLoadTower(Action<> complete) {
    const auto view = View();
    if (!view) return complete();
    GameManager::Instance().StartTask(view->SetPreLoadTower(std::move(complete)));
}

void TowerViewLink::PreviewTower(int towerIndex, FloorBgType bgType) {
    if (const auto view = View()) view->PreviewTower(towerIndex, bgType);
}

Routine TowerViewLink::SetNextTower(int towerIndex) {
    if (const auto view = View()) co_await view->SetNextTower(towerIndex);
}

} // namespace KVRT
