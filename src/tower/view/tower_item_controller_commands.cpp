// What the tower panel, the slots, the dashboard and the crafting panel ask of a floor's slots.
#include "data/queries/tower_queries.h"
#include "data/state/data_manager.h"
#include "lobby/scene/lobby_scene.h"
#include "lobby/scene/lobby_scroll_controller.h"
#include "tower/model/tower_manager.h"
#include "tower/panel/tower_ui.h"
#include "tower/view/object_copy.h"
#include "tower/view/tower_item.h"
#include "tower/view/tower_item_controller.h"

namespace KVRT {
namespace {

// `ToFloor` uses both for each of its moves: the slide's length in seconds, and the distance added
// below the floor's own height in the stack.
constexpr float kToFloorSeconds = 0.25f, kViewOffset = 174;

} // namespace

// Acts on `_curTower` rather than looking a floor up by index. With no current floor it returns at
// once and `complete` is not run.
void TowerItemController::CreateTowerInteriorItem(int order, TowerInteriorType type, Action<> complete) {
    if (!_curTower) return;
    _curTower->SetCreate(order, type, std::move(complete));
    if (const auto lobby = LobbyScene::Current()) lobby->SetSecretMusicNotice();
    AppearTopUI();
}

// `GetTowerItem` makes the floor's view if it has none, so the command also reaches a floor
// scrolled out of view. For a floor that the tower lacks, nothing happens and `complete` is
// dropped.
void TowerItemController::ImmdiateTowerInteriorItem(int order, int toweridx, int flooridx, TowerInteriorType type,
                                                    Action<> complete) {
    const auto floor = GetTowerItem(toweridx, flooridx);
    if (!floor) return;
    floor->SetImmdiate(order, type, std::move(complete));
    // A preview slides the top groups away through `DisAppearTopUI`; the command brings them back.
    AppearTopUI();
}

void TowerItemController::BatchCompleteTowerInteriorItem(int order, int toweridx, int flooridx) {
    const auto floor = GetTowerItem(toweridx, flooridx);
    if (!floor) return;
    floor->SetBatchComplete(order);
    AppearTopUI();
}

void TowerItemController::SwapTowerInteriorItem(int order, int toweridx, int floorIdx, TowerInteriorType type,
                                                Action<> complete) {
    // Unlike the create, immediate and batch commands, this one leaves the top groups as they are.
    if (const auto floor = GetTowerItem(toweridx, floorIdx)) floor->SetSwap(order, type, std::move(complete));
}

// Brings a floor into view for a preview, above the sheet.
void TowerItemController::ToFloor(int position, Action<> arrived) {
    // With no content to move, `arrived` runs at once, inside this call.
    if (!_contentsRect) return arrived();
    // The command now decides the view's place, so the resting place is given up before the move.
    LeaveRest();
    _lifted = SheetLift(kViewOffset);
    // The content goes down as the floor's position goes up. With a `_baseOffset` of 620, position
    // 2 and a lift of 100, y is -(1240 + 174) + 100 = -1314.
    const float y = -(_baseOffset * float(position) + kViewOffset) + _lifted;
    // One move at a time: a newer request takes the place of the one still under way.
    _toFloor.Kill();
    _toFloor = Tween::MoveAnchored(_contentsRect, {_oriPos.x, y}, kToFloorSeconds).OnComplete(std::move(arrived));
}

void TowerItemController::PreviewTowerInteriorItem(int order, int toweridx, int floorIdx, TowerInteriorType type,
                                                   TowerUIType uiType) {
    int position = 0;
    const auto floor = GetTowerItem(toweridx, floorIdx, position);
    if (!floor) return;
    // The slot's object is looked up on arrival, not at the call, and `floor` is tested again
    // because its view may have been released during the slide.
    ToFloor(position, Bind(this, [floor, order, type, uiType](TowerItemController& self) {
                self.DisAppearTopUI();
                const auto copy = ObjectCopy::Instance();
                const auto object = floor ? floor->GetOrderObject(order) : nullptr;
                if (copy && object) copy->CopyGameObject(object, type, uiType);
            }));
}

void TowerItemController::SwapStartTowerInteriorItem(int order, int toweridx, int floorIdx, TowerInteriorType type) {
    int position = 0;
    const auto floor = GetTowerItem(toweridx, floorIdx, position);
    if (!floor) return;
    // Takes the same way as `PreviewTowerInteriorItem`, but hands the slot's order to `SwapStart`
    // along with its object.
    ToFloor(position, Bind(this, [floor, order, type](TowerItemController& self) {
                self.DisAppearTopUI();
                const auto copy = ObjectCopy::Instance();
                const auto object = floor ? floor->GetOrderObject(order) : nullptr;
                if (copy && object) copy->SwapStart(order, object, type);
            }));
}

void TowerItemController::SwapReadyTowerInteriorItem(int order, int toweridx, int floorIdx, TowerInteriorType type,
                                                     TowerUIType uiType) {
    const auto floor = GetTowerItem(toweridx, floorIdx);
    const auto copy = ObjectCopy::Instance();
    // A missing floor ends up as a null object, so the one test below covers floor, slot and copy
    // layer.
    const auto object = floor ? floor->GetOrderObject(order) : nullptr;
    if (copy && object) copy->SwapReady(object, type, uiType);
}

void TowerItemController::SwapEndTowerInteriorItem(int toweridx, int floorIdx) {
    // `PositionOf` only searches the stack, where `GetTowerItem` would make a view just to end a
    // swap.
    if (PositionOf(toweridx, floorIdx) < 0) return;
    TowerManager::Instance().IsSwapMode = false;
    // The move stops before the copy goes; otherwise its arrival could put up a new copy after the
    // swap has ended.
    _toFloor.Kill();
    if (const auto copy = ObjectCopy::Instance()) copy->DestroyGameObject();
}

void TowerItemController::SetTowerUI(int order, int towerIdx, int floor, TowerInteriorType itemType, TowerUIType uiType,
                                     bool isFree, TowerInteriorType selectType) {
    if (!_towerUI) return;
    const TowerInteriorInfoCSVData& row = TowerManager::Instance().GetInteriorData(order, towerIdx);
    switch (uiType) {
        // `isFree` and `selectType` count only for a swap; these two cases pass false and `TypeA`
        // whatever the caller gave.
        case TowerUIType::Making:
        case TowerUIType::Immediate:
            _towerUI->SetSelectGroup(row, floor, itemType, uiType, false, TowerInteriorType::TypeA);
            break;
        case TowerUIType::Swap: _towerUI->SetSelectGroup(row, floor, itemType, uiType, isFree, selectType); break;
        case TowerUIType::None: break;
    }
}

void TowerItemController::SetSwapSpecialObject(int towerindex, int interiorindex, TowerInteriorType interiorType,
                                               bool isFree) {
    // The crafting panel names only objects of the table; an unknown one opens nothing.
    const TowerInteriorInfoCSVData* row = TowerInteriorInfoUtility::GetInteriorData(interiorindex);
    if (!row) return;
    // The lowest floor of the tower holds the slot; one out of view is made for it.
    for (const Floor& floor : _floors) {
        // The stack runs from the bottom up, so the first match is the tower's lowest floor. With
        // towers 1, 2, 1 stacked, a request for tower 1 looks only at position 0.
        if (floor.tower != towerindex) continue;
        const auto view = GetTowerItem(floor.tower, floor.floor);
        if (!view) return;
        for (const auto& slot : view->GetTowerInteriorItems()) {
            if (slot->Order() != row->Order) continue;
            SetTowerUI(slot->Order(), slot->TowerIdx(), slot->FloorIndx(), slot->CurInteriorType(), TowerUIType::Swap,
                       isFree, interiorType);
            // Done only once a slot has matched and its selection has been requested; the early
            // returns leave the lobby's scrolling alone.
            if (const auto pager = LobbyScrollController::Instance()) pager->ScrollRectEnable(false);
            return;
        }
        // Ends the search even if no slot had the order: higher floors of the same tower are not
        // tried.
        return;
    }
}

} // namespace KVRT
