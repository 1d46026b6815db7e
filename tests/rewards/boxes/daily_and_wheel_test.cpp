// The daily gift and the wheel in the real lobby, played by touches.
#include "data/queries/fill_table.h"
#include "data/state/data_manager.h"
#include "engine/base/clock.h"
#include "engine/base/time.h"
#include "engine/canvas/text.h"
#include "engine/platform/device.h"
#include "lobby/lobby_support.h"
#include "rewards/boxes/roulette_popup.h"
#include "services/channel/stand_in/channel_stand_in.h"
#include "ui/widgets/common_button.h"

namespace KVRT {
namespace {

using namespace test;

class DailyAndWheel : public testing::Test {
protected:
    void SetUp() override {
        StartInOpenLobby();
        Network::As().reachability = NetworkReachability::ViaLocalNetwork;
        RunFrames(2);
    }

    static PlayerInfoData& Player() { return DataManager::PlayerInfo; }
    static void OpenDaily() {
        TapAndSettle("DailyGift");
        RunSeconds(0.5);
    }
    static std::string TextOf(std::string_view path) {
        const auto node = FindShown(path);
        return node ? std::string(node->Get<Text>()->GetText()) : "(hidden)";
    }
};

TEST_F(DailyAndWheel, AVipTakesTheVipColumnAndAnUnknownKindOnlyCountsTheDay) {
    Player().SetOldVip(true);
    const int gold = Player().Gold();
    OpenDaily();
    EXPECT_EQ(TextOf("Day1/Count"), "x200");
    EXPECT_FALSE(FindShown("TakeReward")) << "a VIP's gift is doubled without a video";
    TapAndSettle("DoubleReward");
    PressBack();
    RunFrames(2);
    EXPECT_TRUE(FindShown("DailyRewardPopup/Group")) << "the back key waits for the check mark";
    ASSERT_TRUE(RunUntil([] { return !FindShown("DailyRewardPopup/Group"); }, 1)) << "and the window goes with it";
    RunSeconds(4);
    EXPECT_EQ(Player().Gold(), gold + 400);

    Fill(tables.DAILYREWARD, "Index,RewardType,Count,VipRewardType,VipCount", "1,1,10,1,20 2,42,5,42,5");
    Player().SetOldVip(false);
    Clock::Skip(TimeSpan::FromDays(1));
    OpenDaily();
    EXPECT_EQ(TextOf("Day2/Count"), "x5");
    TapAndSettle("TakeReward");
    RunSeconds(4);
    EXPECT_EQ(Player().Gold(), gold + 400);
    EXPECT_EQ(Player().DailyRewardOrder, 3);

    // After the last day the calendar starts again.
    Clock::Skip(TimeSpan::FromDays(1));
    OpenDaily();
    EXPECT_TRUE(FindShown("Day1/Today"));
    EXPECT_FALSE(FindShown("Day1/Taken"));
}

TEST_F(DailyAndWheel, TheWheelSpinsFreeOnceThenForVideosWithARest) {
    TapAndSettle("Roulette");
    RunSeconds(1.5);
    const auto popup = FindShown("RoulettePopup")->Get<RoulettePopup>();
    EXPECT_EQ(popup->ButtonState(), RoulettePopup::RouletteButtonType::RB_Free);
    const int wealth = Player().Gold() + Player().Ruby();

    TapAndSettle("FreeSpin");
    RunSeconds(0.4);
    PressBack();
    RunFrames(2);
    EXPECT_TRUE(popup->IsShowing()) << "no closing during a spin";
    // The prize stands on its card, over the next spin's button, until its icons leave.
    ASSERT_TRUE(RunUntil([&] { return popup->ButtonState() == RoulettePopup::RouletteButtonType::RB_AD; }, 20));
    EXPECT_FALSE(FindPressable("VideoSpin"));
    ASSERT_TRUE(RunUntil([] { return bool(FindPressable("VideoSpin")); }, 5));
    EXPECT_GT(Player().Gold() + Player().Ruby(), wealth);
    EXPECT_TRUE(Player().IsUseFreeRoulette);
    EXPECT_TRUE(Player().IsValidRouletUse()) << "no rest after the free spin";

    // The skip pays a fresh draw at once, and only while the wheel turns.
    const int before = Player().Gold() + Player().Ruby();
    TapAndSettle("VideoSpin");
    RunSeconds(5.6);
    ASSERT_TRUE(FindShown("Skip"));
    TapAndSettle("Skip");
    RunSeconds(3.6);
    EXPECT_GT(Player().Gold() + Player().Ruby(), before);
    EXPECT_EQ(popup->ButtonState(), RoulettePopup::RouletteButtonType::RB_Wait);
    EXPECT_EQ(TextOf("WaitSpin/Face/Label").substr(0, 3), "29:") << "minutes and seconds of the rest";
    EXPECT_FALSE(FindShown("Skip"));

    Clock::Skip(TimeSpan::FromMinutes(31));
    RunSeconds(1.5);
    EXPECT_EQ(popup->ButtonState(), RoulettePopup::RouletteButtonType::RB_AD);
}

// Left alone under a popup, the lobby draws a frame a second; a turning wheel keeps the full rate from the tap until
// its prize has landed, or its card would show a second late and the wheel would turn in jumps.
TEST_F(DailyAndWheel, ATurningWheelKeepsTheLobbyAtItsFullRateUntilItsPrizeHasLanded) {
    TapAndSettle("Roulette");
    RunSeconds(3.5);
    EXPECT_EQ(engine::Time::IdleFrameRate(), 1) << "a still popup lets the lobby rest";
    const auto popup = FindShown("RoulettePopup")->Get<RoulettePopup>();
    Tap(FindShown("FreeSpin"));
    const auto spin = WatchTheRateWhile([&popup] { return popup->IsSpinning(); });
    EXPECT_GT(spin.frames, 60 * 4) << "the wheel turns for longer than a touch keeps the rate up";
    EXPECT_EQ(spin.slow, 0) << "of " << spin.frames << " frames";
    RunSeconds(1);
    EXPECT_EQ(engine::Time::IdleFrameRate(), 1);
}

} // namespace
} // namespace KVRT
