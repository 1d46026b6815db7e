// The lobby of a player whose tower has a hundred floors: its start, a scroll through it, and its save.

#include "bench/figures.h"
#include "bench/game.h"
#include "data/queries/tower_queries.h"
#include "data/save/local_game_data.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/scene/scenes.h"
#include "gamemode/scenes/play_exit.h"
#include "support/frames.h"
#include "tower/model/tower_manager.h"
#include "tower/view/tower_item.h"
#include "tower/view/tower_item_controller.h"

namespace bench {
namespace {

constexpr int kFloors = 100, kSlots = 6;

// Every floor finished, the table's towers taken in turn and repeated as clones.
void BuildTallTower() {
    PlayerInfoData& player = DataManager::PlayerInfo;
    const int towers = TowerInfoUtility::TowerInfoTableData().Count();
    const std::string now = DateTime::Now().ToString();
    player.TowerInfo.Clear();
    int tower = 1;
    for (int floor = 1; floor <= kFloors; ++floor) {
        tower = (floor - 1) % towers + 1;
        player.TowerInfo.SetTowerInfo(tower, floor, true, false, "", 0, 0, 0, floor > towers);
        for (int order = 1; order <= kSlots; ++order) {
            player.TowerInteriorInfo.SetTowerInteriorInfo(tower, floor, order, true, TowerInteriorType::TypeA,
                                                          TowerInteriorState::BatchComplete, now, false, true, true);
        }
    }
    player.SetFloorLevel(kFloors);
    TowerManager::Instance().SetCurFloorIndex(tower, kFloors);
}

// From leaving a song to a lobby that takes touches, all of it spent on this thread.
double BackToLobby() {
    StartLoading(1);
    AwaitSong();
    PlayExit::ToLobby();
    double spent = 0;
    for (int frame = 0; Scenes::ActiveName() != "Lobby" || !IsPressable("Songs"); ++frame) {
        if (frame == 60 * 60) throw std::runtime_error("the lobby never took touches");
        const double start = ProcessorMilliseconds();
        test::RunFrames(1);
        spent += ProcessorMilliseconds() - start;
    }
    return spent;
}

int ActiveFloors(const TowerItemController& tower) {
    int active = 0;
    for (const auto& floor : tower.GetTowerList()) active += floor && floor->GetNode().IsActive();
    return active;
}

void MeasureTallTower() {
    GoToLobby();
    LocalGameData before;
    before.Save();
    BuildTallTower();

    Samples starts;
    for (int trip = 0; trip < 3; ++trip) starts.Add(BackToLobby());
    Report(fmt::format("lobby start with a tower of {} floors, from a song to taking touches, median", kFloors),
           starts.Median(), "ms", AtMost(1000));

    const auto tower = TowerItemController::Instance();
    if (!tower || !tower->ContentRect()) throw std::runtime_error("the lobby has no tower");
    if (int(tower->GetTowerList().size()) != kFloors) throw std::runtime_error("not every floor was laid");
    Node& content = *tower->ContentRect();
    const float x = content.AnchoredPosition().x;
    const std::size_t nodes = Node::LiveCount();
    int mostActive = 0;
    // From the top floor to the ground and back, a floor at a time.
    for (int pass = 0; pass < 2; ++pass) {
        for (int step = 0; step < kFloors; ++step) {
            const int floor = pass == 0 ? kFloors - 1 - step : step;
            content.SetAnchoredPosition({x, -(tower->_baseOffset * float(floor) + 174)});
            test::RunFrames(1);
            mostActive = std::max(mostActive, ActiveFloors(*tower));
        }
    }
    Report("floors active at once while scrolling through them", mostActive, "floors", AtMost(4));
    Report("nodes gained by the sweep down and back up", double(Node::LiveCount()) - double(nodes), "nodes", AtMost(0));

    Samples saves;
    for (int save = 0; save < 20; ++save) {
        saves.Add(Milliseconds([] {
            OffLineDataManager::Instance().SaveGameData();
            test::RunFrames(1);
        }));
    }
    Report(fmt::format("a save in that lobby ({} floors, {} slots), with its frame, median", kFloors, kFloors * kSlots),
           saves.Median(), "ms", AtMost(16));

    before.Load();
    BackToLobby();
}

const Measurement kTallTower{"TallTower", MeasureTallTower};

} // namespace
} // namespace bench
