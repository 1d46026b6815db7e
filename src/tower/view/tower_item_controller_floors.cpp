// New floors and their previews.
#include "data/play_data/play_data_manager.h"
#include "data/queries/key_value_info_utility.h"
#include "data/queries/tower_queries.h"
#include "tower/model/tower_manager.h"
#include "tower/panel/tower_ui.h"
#include "tower/view/object_copy.h"
#include "tower/view/tower_item_controller.h"
#include "ui/goods/goods_get_manager.h"
#include "ui/top_bar/common_top_ui_popup.h"
#include "ui/util/global_value_utility.h"

namespace KVRT {
namespace {

// The floor-opening gift, flown from the middle of the screen once the floor stands.
void GrantFloorBonus() {
    const int bonus = KeyValueInfoUtility::GetValue<int>("FLOOR_OPEN_BONUS_GOLD");
    if (PlayDataManager::LobbyProc().CreateTowerGetGold(bonus) != PlayDataResult::Success) return;
    const auto goods = GoodsGetManager::Instance();
    if (!goods) return;
    goods->SetGoodsGetAnimation(GoodsType::Gold, {0, 0, 0}, bonus, true, true, true);
    goods->StartGoodsGetAnimation();
}

} // namespace

Routine TowerItemController::SetPreLoadTower(Action<> complete) {
    _preTowerList.clear();
    _preSelectIndex = 0;
    complete();
    co_return;
}

// TODO(tower view): the preview copy of the chosen floor, once the floors and the object preview's tower layer land.
void TowerItemController::PreviewTower(int idx, FloorBgType bgType) {
    _preSelectIndex = idx;
}

Routine TowerItemController::SetNextPreViewTower(int idx, FloorBgType bgType) {
    _preSelectIndex = idx;
    co_return;
}

Routine TowerItemController::SetNextTower(int nextTowerIdx) {
    if (!TowerInfoUtility::TowerInfoTableData().IsLoaded()) co_return;
    if (const auto copy = ObjectCopy::Instance()) copy->DestroyGameObject();
    _preTowerList.clear();
    _preTower = {};
    // The gold that the panel queued flies now; the panel rests once it has landed.
    const auto landed = std::make_shared<bool>(false);
    if (const auto goods = GoodsGetManager::Instance()) {
        goods->StartGoodsUseAnimation(0, [landed] { *landed = true; });
    } else {
        *landed = true;
    }
    co_await Wait::Until([landed] { return *landed; });
    if (_towerUI) _towerUI->Init(false);
    GlobalValueUtility::MusicListScrollPosition = 1;
    // TODO(tower view): the new floor's view with its opening animation; until then the saved floors are laid again.
    RefreshTowers();
    GrantFloorBonus();
}

} // namespace KVRT
