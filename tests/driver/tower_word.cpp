// Buys the next object of the tower as the tower panel does once its tickets are paid.

#include "data/play_data/play_data_manager.h"
#include "data/save/off_line_data_manager.h"
#include "driver/words.h"
#include "tower/model/tower_manager.h"
#include "tower/view/tower_item_controller.h"

namespace driver {
namespace {

using namespace KVRT;

void Build(Arguments& in) {
    const std::string style = in.Word();
    if (style != "A" && style != "B") Fail("an object is built in style A or B, not {}", style);
    const auto view = TowerItemController::Instance();
    if (!view || !view->CurTower()) Fail("there is no tower to build on");
    TowerManager& tower = TowerManager::Instance();
    const TowerInteriorInfoCSVData* slot = tower.GetInteriorData();
    if (!slot) Fail("every object of this floor is bought");
    if (PlayDataManager::LobbyProc().CreateUseTicket(slot->Cost) != PlayDataResult::Success) {
        Fail("{} tickets are too many", slot->Cost);
    }
    view->CreateTowerInteriorItem(slot->Order, style == "A" ? TowerInteriorType::TypeA : TowerInteriorType::TypeB,
                                  [] { TowerManager::Instance().SetLastOrder(); });
    Wait(0.1);
}

const Word kBuild{"build", "A|B (the next object of the floor, paid in tickets)", Build, Word::PlayerAction};

} // namespace
} // namespace driver
