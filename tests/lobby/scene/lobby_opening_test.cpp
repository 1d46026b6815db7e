#include <gtest/gtest.h>

#include "core/assets/addressable_loader.h"
#include "data/queries/tower_queries.h"
#include "data/save/off_line_data_manager.h"
#include "data/save/off_line_data_utility.h"
#include "engine/assets/assets.h"
#include "engine/platform/files.h"
#include "engine/scene/template.h"
#include "lobby/lobby_support.h"
#include "tower/view/tower_item.h"
#include "tower/view/tower_item_controller.h"

namespace KVRT {
namespace {

using namespace test;

// The lobby opens on the floors of the player's top towers, and builds them in one frame. Their designs are made
// while the title still shows, a little a frame, so that what they need is loaded before that frame: else it loads
// two towers' pictures and skeletons at once, over 100 ms of the main thread.
TEST(LobbyOpening, BuildsItsFloorsFromDesignsMadeBeforeItOpened) {
    ASSERT_TRUE(KVRTUtility::OffLineDataUtility::SaveText(
        OffLineDataManager::kSavePath, engine::Files::Read(TESTS_DIR "/saves/tower_six.json").value()));
    StartGame();
    std::vector<std::string> held;
    const auto floors = [] {
        const auto view = TowerItemController::Instance();
        return view ? view->GetTowerList() : std::vector<Ref<TowerItem>>{};
    };
    ASSERT_TRUE(RunUntil([&] {
        if (!floors().empty()) return true;
        held = engine::Assets::HeldAddresses();
        return false;
    }));
    int needs = 0;
    for (const auto& floor : floors()) {
        const auto* tower = TowerInfoUtility::GetTowerInfoData(floor->TowerIndex());
        ASSERT_TRUE(tower);
        const auto design = engine::Template::Find(
            AddressableLoader::GetAssetPath("FloorPrefabs/" + tower->PrefabName, AssetFolder::Prefabs));
        ASSERT_TRUE(design);
        for (const std::string& need : design->Needs()) {
            ++needs;
            EXPECT_TRUE(std::ranges::find(held, need) != held.end())
                << tower->PrefabName << " loaded " << need << " in the frame that built it";
        }
    }
    EXPECT_GE(floors().size(), 2u);
    EXPECT_GT(needs, 0);
}

} // namespace
} // namespace KVRT
