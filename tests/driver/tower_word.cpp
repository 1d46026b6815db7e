// Buys the next object of the tower as the tower panel does: the record and its tickets, then the view.

#include "data/play_data/trade.h"
#include "data/save/off_line_data_manager.h"
#include "driver/words.h"
#include "tower/model/tower_manager.h"
#include "tower/view/tower_item_controller.h"

namespace driver {
namespace {

using namespace KVRT;

// Every check that can fail without trading comes first, so no tickets are asked for when the
// style is wrong, no tower is in view or the floor is complete.
void Build(Arguments& in) {
    const std::string style = in.Word();
    if (style != "A" && style != "B") Fail("an object is built in style A or B, not {}", style);
    const auto view = TowerItemController::Instance();
    if (!view || !view->CurTower()) Fail("there is no tower to build on");
    TowerManager& tower = TowerManager::Instance();
    const TowerInteriorInfoCSVData* slot = tower.GetInteriorData();
    if (!slot) Fail("every object of this floor is bought");
    const auto type = style == "A" ? TowerInteriorType::TypeA : TowerInteriorType::TypeB;
    // Read out before the trade, so the record and the view get the same order even if recording
    // moves the tower on to its next object.
    const int order = slot->Order, towerIndex = slot->TowerIndex, floor = tower.CurFloorIndex;
    Trade build(LOBBY::CREATE_USE_TICKET);
    // The lambda refers to these locals, so Make has to run while they are still in scope.
    build.Write([&] { tower.RecordBuild(towerIndex, floor, order, type); }).Pay(Currency::Ticket, slot->Cost);
    // Fail throws, so the view gets its object only once the trade has succeeded.
    if (build.Make() != PlayDataResult::Success) Fail("{} tickets are too many", slot->Cost);
    view->CreateTowerInteriorItem(order, type, {});
    Wait(0.1);
}

const Word kBuild{"build", "A|B (the next object of the floor, paid in tickets)", Build, Word::PlayerAction};

} // namespace
} // namespace driver
