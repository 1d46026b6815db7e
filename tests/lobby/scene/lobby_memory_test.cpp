#include <gtest/gtest.h>

#include "data/save/off_line_data_manager.h"
#include "data/save/off_line_data_utility.h"
#include "engine/assets/assets.h"
#include "engine/platform/files.h"
#include "lobby/lobby_support.h"

namespace KVRT {
namespace {

using namespace test;

bool IsHeld(std::string_view picture) {
    const auto held = engine::Assets::HeldAddresses();
    return std::ranges::any_of(held,
                               [picture](const std::string& address) { return address.find(picture) != address.npos; });
}

// Every picture the lobby holds is kept on the graphics device for as long as it is held: the open lobby of a player
// with six towers holds what it shows and the pages beside it, not the title's logo, a popup that has not opened, nor
// a tower's floor below the view.
TEST(LobbyMemory, HoldsNoPictureOfWhatItDoesNotShow) {
    ASSERT_TRUE(KVRTUtility::OffLineDataUtility::SaveText(
        OffLineDataManager::kSavePath, engine::Files::Read(TESTS_DIR "/saves/tower_six.json").value()));
    StartInOpenLobby();
    RunSeconds(4);
    for (const char* shown : {"Atlas/TowerChalet-", "Atlas/TowerPier-", "Atlas/DistantView-"}) {
        EXPECT_TRUE(IsHeld(shown)) << shown;
    }
    for (const char* unseen : {"TitleLogo/GameLogo", "Atlas/Roulette-", "Atlas/TowerJazz-"}) {
        EXPECT_FALSE(IsHeld(unseen)) << unseen;
    }

    // The wheel is built as it first opens.
    const auto lobby = LobbyScene::Current();
    lobby->OnOpenRoulettePop();
    RunSeconds(0.5);
    EXPECT_TRUE(FindShown("Wheel/Body/Disc"));
    EXPECT_TRUE(IsHeld("Atlas/Roulette-"));
}

} // namespace
} // namespace KVRT
