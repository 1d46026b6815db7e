#include "core/scene/popups.h"
#include "data/queries/key_value_info_utility.h"
#include "data/state/data_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/platform/files.h"
#include "lobby/lobby_support.h"
#include "lobby/options/screen_shot_share_popup.h"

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

// The notice's frame keeps its height for a text up to the height it was drawn for, and grows in step beyond it.
TEST(ScreenShotShare, TheNoticesFrameGrowsInStepWithItsText) {
    StartInOpenLobby();
    TapAndSettle("Share");
    const auto popup = Popups::Get<ScreenShotSharePopup>();
    ASSERT_TRUE(popup->_shareRewardObj->IsActiveSelf());
    const Node& frame = popup->_msgBoxImg->GetNode();
    EXPECT_EQ(frame.SizeDelta(), Vec2(popup->_defaultSize.x, popup->_defaultImgHeight)) << "the text fits as drawn";

    const float text = popup->_shareTxt->PreferredHeight();
    ASSERT_GT(text, 0);
    for (const float ratio : {1.5f, 2.f, 1.f, 0.5f}) {
        popup->_defaultTextHeight = text / ratio;
        popup->SizeNoticeFrame();
        EXPECT_FLOAT_EQ(frame.SizeDelta().x, popup->_defaultSize.x);
        EXPECT_FLOAT_EQ(frame.SizeDelta().y, popup->_defaultImgHeight * std::max(ratio, 1.f)) << ratio;
    }
}

} // namespace
} // namespace KVRT
