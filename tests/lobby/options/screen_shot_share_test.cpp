#include "data/queries/key_value_info_utility.h"
#include "data/state/data_manager.h"
#include "engine/platform/files.h"
#include "lobby/lobby_support.h"

namespace KVRT {
namespace {

using namespace test;

std::vector<std::filesystem::path> Pictures() {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(Files::DataFolder())) {
        if (entry.path().filename().string().starts_with("Screenshot_")) found.push_back(entry.path());
    }
    return found;
}

// Each share keeps a picture; the first ones up to the limit pay, and the badge goes with the last of them.
TEST(ScreenShotShare, PaysForSharesUpToTheLimit) {
    StartInOpenLobby();
    auto& player = DataManager::PlayerInfo;
    const int limit = KeyValueInfoUtility::GetValue<int>("SNS_SHARE_REWARD_LIMIT");
    const int pay = KeyValueInfoUtility::GetValue<int>("SNS_SHARE_REWARD_RUBY");
    ASSERT_GT(limit, 0);
    player.SetShareRewardCount(limit - 1);
    LobbyScene::Current()->CheckShareNotice();
    const int rubies = player.Ruby();

    for (int share = 0; share < 2; ++share) {
        TapAndSettle("Share");
        ASSERT_TRUE(RunUntil([] { return bool(FindShown("SharePicture")); }, 5)) << share;
        TapAndSettle("SharePicture");
        EXPECT_FALSE(FindShown("SharePicture"));
        // The rubies fly over a backdrop that holds the lobby's touches.
        ASSERT_TRUE(RunUntil([] { return bool(engine::FindPressable("Share")); }, 10));
    }
    EXPECT_EQ(Pictures().size(), 2u);
    EXPECT_EQ(player.Ruby(), rubies + pay);
    EXPECT_EQ(player.ShareRewardCount, limit);
    EXPECT_FALSE(FindShown("Share/Badge"));
}

// Closed before the picture is taken, it takes none and leaves nothing behind.
TEST(ScreenShotShare, ClosingStopsThePicture) {
    StartInOpenLobby();
    TapAndSettle("Share");
    PressBack();
    RunSeconds(2);
    EXPECT_FALSE(FindShown("SharePicture"));
    EXPECT_FALSE(FindShown("ScreenShotSharePopup/Group/Body/Photo/Picture"));
    TapAndSettle("Share");
    EXPECT_TRUE(RunUntil([] { return bool(FindShown("SharePicture")); }, 5));
}

} // namespace
} // namespace KVRT
