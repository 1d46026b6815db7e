/*
 * Checks three device-side managers by changing the state they watch and reading what they report
 * or leave behind: network reachability over several frames, a table of achievement rows, and the
 * time scale while the game is hidden.
 */
#include <gmock/gmock.h>

#include "core/app/game_manager.h"
#include "data/csv/csv_data_manager.h"
#include "services/device/game_service_manager.h"
#include "services/device/network_reachability_state.h"
#include "services/device/social_manager.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace KVRT {
namespace {

TEST(NetworkReachabilityState, ReportsEachChangeOnce) {
    using enum NetworkReachability;
    std::vector<NetworkReachability> changes;
    // Run for its effect: the manager is set up before its static NetworkState is used.
    GameManager::Instance();
    GameManager::NetworkState->StateChangeCallback.Add([&changes](auto state) { changes.push_back(state); });
    for (const auto state : {ViaCarrier, ViaLocalNetwork, NotReachable}) {
        Network::As().reachability = state;
        // Each state lasts three frames but may be reported only in the first of them.
        test::RunFrames(3);
    }
    EXPECT_THAT(changes, testing::ElementsAre(ViaCarrier, ViaLocalNetwork, NotReachable));
}

TEST(GameServiceManager, DropsNeighbouringRowsOfUnknownTypes) {
    auto& table = CSVDataManager::Instance().GAMESERVICEINFO;
    // Two of the three rows go. Once row 0 is removed its neighbour moves to index 0, and a scan
    // that stepped on would miss it.
    table.Replace({{.AchievementType = 2}, {.AchievementType = 3}, {.AchievementType = 1}});
    const test::ExpectedError error("GameServiceInfo RemoveAt : 0");
    GameServiceManager::Instance().CheckEnumList();
    EXPECT_EQ(table.Count(), 1);
}

TEST(SocialManager, AHiddenGameStandsStill) {
    // The argument tells whether the game is showing, so false is what stops time.
    SocialManager::Instance().OnHideGame(false);
    EXPECT_EQ(Time::Scale(), 0);
    SocialManager::Instance().OnHideGame(true);
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace
} // namespace KVRT
