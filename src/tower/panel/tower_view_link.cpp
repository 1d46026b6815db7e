/*
 * Stands between the panel and the tower's view, so that the panel can call without caring whether
 * the view exists. Calls go to the current TowerItemController, or to ObjectCopy for the previewed
 * object, both looked up anew at the call. Without a view, calls that just draw do nothing, while
 * those that take a completion run it at once, so the panel's roads still reach their end. A swap
 * begun with SwapStartTowerInteriorItem must be closed with SwapEndTowerInteriorItem, which also
 * lowers the swap mode.
 */
#include "tower/panel/tower_view_link.h"

#include "core/app/game_manager.h"
#include "tower/model/tower_manager.h"
#include "tower/panel/tower_ui.h"
#include "tower/view/object_copy.h"
#include "tower/view/tower_interior_item.h"
#include "tower/view/tower_item.h"
#include "tower/view/tower_item_controller.h"
#include "tower/view/tower_support_ui.h"

namespace KVRT {
namespace {

// Fetched for each call and not kept, because the view can go between two calls. Callers must test
// the result for null.
Ref<TowerItemController> View() {
    return TowerItemController::Instance();
}

} // namespace

bool TowerViewLink::IsFloorDone() {
    // The records, not the view: a bought object is recorded at the tap, and its slot starts only once its tickets
    // have landed.
    const auto& tower = TowerManager::Instance();
    return tower.IsLastCreateInteriorItem() || tower.IsBatchCompleteTower();
}

void TowerViewLink::AppearTopUI() {
    if (const auto view = View()) view->AppearTopUI();
}

void TowerViewLink::ReleaseForSong() {
    DestroyPreview();
    if (const auto view = View(); view && view->TowerSuportUI()) view->TowerSuportUI()->Release();
}

void TowerViewLink::DestroyPreview() {
    if (const auto copy = ObjectCopy::Instance()) copy->DestroyGameObject();
    if (const auto view = View()) view->EndPreviewTower();
}

void TowerViewLink::StartSupport(int order, int tower, int floor) {
    const auto view = View();
    // A floor without a view starts its visitors from its record when it has one again.
    const auto floorView = view ? view->BuiltTowerItem(tower, floor) : nullptr;
    if (const auto slot = floorView ? floorView->GetOrderItem(order) : nullptr) slot->StartSupport();
}

void TowerViewLink::CreateTowerInteriorItem(int order, TowerInteriorType type, Action<> complete) {
    if (const auto view = View()) return view->CreateTowerInteriorItem(order, type, std::move(complete));
    complete();
}

// The order comes first here, while SlotTarget starts with the tower and the floor. All three
// parameters are ints, so arguments in the wrong order still compile.
void TowerViewLink::ImmdiateTowerInteriorItem(int order, int tower, int floor, TowerInteriorType type,
                                              Action<> complete) {
    if (const auto view = View())
        return view->ImmdiateTowerInteriorItem(order, tower, floor, type, std::move(complete));
    complete();
}

void TowerViewLink::SwapTowerInteriorItem(int order, int tower, int floor, TowerInteriorType type, Action<> complete) {
    if (const auto view = View()) return view->SwapTowerInteriorItem(order, tower, floor, type, std::move(complete));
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
    // Lowered even without a view, because the panel tests this flag and would keep refusing new
    // installs.
    TowerManager::Instance().IsSwapMode = false;
    DestroyPreview();
}

void TowerViewLink::BatchCompleteTowerInteriorItem(int order, int tower, int floor) {
    const auto view = View();
    if (!view) return;
    // The object is completed after the scroll to its floor has ended, and the view is looked up
    // again because it may have gone by then.
    view->SetAutoScroll(tower, floor, [order, tower, floor] {
        if (const auto again = View()) again->BatchCompleteTowerInteriorItem(order, tower, floor);
    });
}

void TowerViewLink::SetTowerUI(int order, int tower, int floor, TowerInteriorType itemType, TowerUIType uiType) {
    const auto panel = TowerUI::Instance();
    if (!panel || uiType == TowerUIType::None) return;
    // A sheet opened from here is not a free swap, so SetSelectGroup ignores the TypeA passed
    // last.
    panel->SetSelectGroup(TowerManager::Instance().GetInteriorData(order, tower), floor, itemType, uiType, false,
                          TowerInteriorType::TypeA);
}

Ref<TowerInteriorItem> TowerViewLink::BatchTarget(TowerInteriorType type) {
    const auto copy = ObjectCopy::Instance();
    return copy ? copy->GetCurBatchItme(type) : nullptr;
}

// Null tells the caller that there is no previewed object to aim at; BatchAccel then sends its
// clocks to (0, 0) without an end callback.
Ref<TowerInteriorItem> TowerViewLink::AccelTarget(TowerInteriorType type) {
    const auto copy = ObjectCopy::Instance();
    return copy ? copy->GetCurImmidiateItem(type) : nullptr;
}

Vec2 TowerViewLink::PreviewTarget() {
    const auto copy = ObjectCopy::Instance();
    const auto shown = copy ? copy->CurCopy() : nullptr;
    return shown ? Vec2(shown->Position()) : Vec2{0, 0};
}

void TowerViewLink::SetPreLoadTower(Action<> complete) {
    const auto view = View();
    if (!view) return complete();
    // The task is started on GameManager and not on the panel, so it is not tied to the panel that
    // asked for it.
    GameManager::Instance().StartTask(view->SetPreLoadTower(std::move(complete)));
}

void TowerViewLink::PreviewTower(int towerIndex, FloorBgType bgType) {
    if (const auto view = View()) view->PreviewTower(towerIndex, bgType);
}

Routine TowerViewLink::SetNextTower(int towerIndex) {
    if (const auto view = View()) co_await view->SetNextTower(towerIndex);
}

} // namespace KVRT
