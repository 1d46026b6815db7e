// A long-time player's tower, for the tests and benchmarks that need one.
#pragma once

#include "data/queries/tower_queries.h"
#include "data/state/data_manager.h"
#include "tower/model/tower_manager.h"

namespace test {

// `floors` floors, the towers taken in turn, every object placed an hour ago and every floor's visitors due; the top
// floor is the one being built.
inline void BuildTallTower(int floors) {
    using namespace KVRT;
    constexpr int kSlots = 6;
    PlayerInfoData& player = DataManager::PlayerInfo;
    const int towers = TowerInfoUtility::TowerInfoTableData().Count();
    const std::string now = DateTime::Now().ToString(), anHourAgo = DateTime::Now().AddHours(-1).ToString();
    player.TowerInfo.Clear();
    int tower = 1;
    for (int floor = 1; floor <= floors; ++floor) {
        tower = (floor - 1) % towers + 1;
        player.TowerInfo.SetTowerInfo(tower, floor, true, true, anHourAgo, 60, 0, 0, floor > towers);
        for (int order = 1; order <= kSlots; ++order) {
            player.TowerInteriorInfo.SetTowerInteriorInfo(tower, floor, order, true, TowerInteriorType::TypeA,
                                                          TowerInteriorState::BatchComplete, now, true, true, true);
        }
    }
    player.SetFloorLevel(floors);
    TowerManager::Instance().SetCurFloorIndex(tower, floors);
}

} // namespace test
