// New floors and their previews.
#include "tower/view/tower_item_controller.h"

namespace KVRT {

// TODO(next floor): preload the floor templates, preview the next floor and build the bought one.
Routine TowerItemController::SetPreLoadTower(Action<> complete) {
    complete();
    co_return;
}

void TowerItemController::PreviewTower(int idx, FloorBgType bgType) {}

Routine TowerItemController::SetNextPreViewTower(int idx, FloorBgType bgType) {
    co_return;
}

Routine TowerItemController::SetNextTower(int nextTowerIdx) {
    co_return;
}

} // namespace KVRT
