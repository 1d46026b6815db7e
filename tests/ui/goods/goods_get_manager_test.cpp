/*
 * Sends rewards and spendings through the flying icons and compares the counters in the top bar
 * with the player's balance. Reward and Spend only queue goods; a Start call then runs what is
 * queued and reports its completion through Counted. The balance is changed separately, by the
 * test itself, before the run or in its completion, since the icons never change it. Watch records
 * what a counter shows on the way, and the pools are checked for icons that did not come back.
 */
#include "core/app/game_manager.h"
#include "core/scene/scene_controll_manager.h"
#include "engine/audio/audio_device.h"
#include "engine/base/time.h"
#include "engine/canvas/layout.h"
#include "support/log_capture.h"
#include "ui/effects/fx_effect_manager.h"
#include "ui/goods/goods_get_base.h"
#include "ui/goods/reward_panel.h"
#include "ui/top_bar/goods_counter.h"
#include "ui/top_bar/material_bar_ui.h"
#include "ui/top_bar/top_bar_fixture.h"

namespace KVRT {
namespace {

using enum GoodsType;

// The expected numbers build on the balances that the base fixture starts with: 100 gold, 50
// rubies and 7 tickets.
class FlyingGoodsTest : public TopBarFixture {
protected:
    static void Reward(GoodsType type, int value, bool useBG = false) {
        Goods().SetGoodsGetAnimation(type, Vec3{0}, value, useBG, true, useBG);
    }
    static void Spend(GoodsType type, int value, GoodsGetStartCallBack start = {}, GoodsUseEndCallBack end = {}) {
        Goods().SetGoodsUseAnimation(type, GoodsUseType::PLAY_LEVEL, {0, 0}, {1, -2}, value, false, false, false, start,
                                     end);
    }
    Action<> Counted() {
        // Holds the address of the fixture's counter, so copies of the action all add to the same
        // count, and a call too many shows up in it.
        return [count = &completions] { ++*count; };
    }
    // The amounts that a counter shows, one after another, until that many runs have completed.
    std::vector<int> Watch(GoodsType type, int runs = 1) {
        // The runs are counted from the start of the test and not from this call: after one
        // completed run, waiting for the next takes 2. An amount is noted once for as long as it
        // stands, so the result shows steps and not their timing.
        std::vector<int> amounts{Bar().CounterOf(type)->ShownAmount()};
        EXPECT_TRUE(test::RunUntil([&] {
            if (const int now = Bar().CounterOf(type)->ShownAmount(); now != amounts.back()) amounts.push_back(now);
            return completions >= runs;
        }));
        // Lets the counter's closing effect end. Changes in this time are no longer recorded.
        test::RunSeconds(0.3);
        return amounts;
    }
    static bool Heard(FXSound sound) {
        // The slash makes the whole file name match, and not merely the end of a longer one.
        const std::string ending = "/" + *FXSoundPath(sound) + ".ogg";
        return std::ranges::any_of(AudioDevice::As().played, [&](auto& it) { return it.address.ends_with(ending); });
    }
    // Objects() holds only the icons at rest, so one still in flight, or lost, makes the two
    // numbers differ.
    static bool AreAllHome(auto* pool) { return int(pool->Objects().size()) == pool->TotalCreated(); }

    int completions = 0;
};

TEST_F(FlyingGoodsTest, ARewardIsShownOnThePanelAndThenArrivesShareByShare) {
    Player().AddGold(45);
    Reward(Gold, 45, true);
    Goods().StartGoodsGetAnimation(0.5f, Counted());
    test::RunSeconds(1);
    EXPECT_EQ(test::FindShown("GoldReward/Amount")->Get<Text>()->GetText(), "+45");
    EXPECT_TRUE(IsCovered());
    // The balance is 145 already, but the counter holds back what the icons have yet to bring.
    EXPECT_EQ(Shown(Gold), "100");

    // 45 gold travels on 20 icons: 45 / 20 is 2 with 5 left over, so the first five bring 3 each
    // (to 115) and the other fifteen bring 2 each (to 145).
    const std::vector<int> expected{100, 103, 106, 109, 112, 115, 117, 119, 121, 123, 125,
                                    127, 129, 131, 133, 135, 137, 139, 141, 143, 145};
    EXPECT_EQ(Watch(Gold), expected);
    EXPECT_EQ(Shown(Gold), "145");
    EXPECT_FALSE(IsCovered() || test::FindShown("RewardPanel") || Goods()._blocker->IsActiveSelf());
    EXPECT_FALSE(Bar()._myGlod->IsEffectRunning());
    for (const FXSound sound : {FXSound::BonusBox_Item_Get, FXSound::ThrowGoods, FXSound::GoodsCount}) {
        EXPECT_TRUE(Heard(sound)) << int(sound);
    }
}

// The counter shows the balance through a spending, whose icons only leave it: here the charge never comes.
TEST_F(FlyingGoodsTest, TheLongestGoldSpendingEndsBeforeTheLobbyChargesAndLeavesTheBalanceShown) {
    int started = 0, arrived = 0;
    Spend(
        Gold, 45, [&](int share, int) { started += share; }, [&](int share, int) { arrived += share; });
    const double begin = Time::Now();
    Goods().StartGoodsUseAnimation(0, Counted());
    EXPECT_TRUE(Goods()._blocker->IsActiveSelf());
    test::RunUntil([&] { return completions > 0; });
    EXPECT_LT(Time::Now() - begin, 3);
    // The shares are added up at departure and at arrival, so rounding in the split may neither
    // lose nor add gold.
    EXPECT_EQ(started, 45);
    EXPECT_EQ(arrived, 45);
    EXPECT_TRUE(Heard(FXSound::ThrowGoods));

    EXPECT_EQ(Shown(Gold), "100");
    test::RunSeconds(6);
    EXPECT_EQ(Shown(Gold), "100");
}

// A spending paid at its tap shows at once, also while a reward of the same goods still lands: the counter is the
// balance less what the reward's icons have still to bring, and never more than the balance.
TEST_F(FlyingGoodsTest, ASpendingShowsAtOnceBesideARewardThatStillLands) {
    const GoodsCounter& counter = *Bar().CounterOf(Ticket);
    Player().AddTicket(10);
    Reward(Ticket, 10);
    Goods().StartGoodsGetAnimation(0, Counted());
    ASSERT_TRUE(test::RunUntil([&] { return counter.ShownAmount() > 7; }));
    const int landed = counter.ShownAmount() - 7;
    // Some tickets have landed and some are still flying; otherwise the spending below would not
    // meet an unfinished reward.
    ASSERT_TRUE(landed > 0 && landed < 10) << landed;

    Player().AddTicket(-4);
    Spend(Ticket, 4);
    Goods().StartGoodsUseAnimation(0, Counted());
    // The balance is 7 + 10 - 4 = 13. If one ticket has landed, nine are still to come and the
    // counter shows 4.
    EXPECT_EQ(counter.ShownAmount(), Player().Ticket() - (10 - landed));
    int most = 0;
    ASSERT_TRUE(test::RunUntil([&] {
        most = std::max(most, counter.ShownAmount());
        return completions >= 2;
    }));
    EXPECT_EQ(most, 13) << "never above the balance";
    test::RunSeconds(6);
    EXPECT_EQ(Shown(Ticket), "13");
}

TEST_F(FlyingGoodsTest, GoodsGrantedOrChargedOnCompletionEndEqualToTheSave) {
    Spend(Ruby, 3);
    Goods().StartGoodsUseAnimation(0, [done = Counted()] {
        // The charge and the count happen in one callback, so the poll that sees the run completed
        // also sees the charged balance.
        PlayDataManager::LobbyProc().SwapUseRuby(3);
        done();
    });
    EXPECT_EQ(Watch(Ruby), (std::vector{50, 47})) << "the balance, which drops at the charge";
    EXPECT_TRUE(Heard(FXSound::UseGoodsExplosion) && Heard(FXSound::UseGoodsExplosion_End));

    Reward(Ticket, 2);
    Goods().StartGoodsGetAnimation(0, [done = Counted()] {
        Player().AddTicket(2);
        done();
    });
    // The icons land while the balance is still 7, which caps the counter. The grant then lifts it
    // to 9 in one step, without an 8.
    EXPECT_EQ(Watch(Ticket, 2), (std::vector{7, 9})) << "never more than is held, until the completion grants it";
    test::RunSeconds(6);
    EXPECT_EQ(Shown(Ruby), "47");
    EXPECT_EQ(Shown(Ticket), "9");
}

TEST_F(FlyingGoodsTest, RubiesThatAResultHasAnnouncedAreNotCountedTwice) {
    Player().AddRuby(2);
    PlayDataManager::LobbyProc().PlayDataResultProcess(LOBBY::AD_FREE_RUBY);
    Reward(Ruby, 2);
    Goods().StartGoodsGetAnimation(0, Counted());
    // The balance was 52 before the reward was queued, yet the counter starts from 50 and goes up
    // once for each ruby.
    EXPECT_EQ(Watch(Ruby), (std::vector{50, 51, 52}));
}

TEST_F(FlyingGoodsTest, GoldenTicketsHaveTheirOwnCount) {
    Player().MaterialInfo.SetMaterialCount(1, 30);
    Player().RealGoldenTicket = 4;
    Bar().MaterialBarUI->Init();
    Bar().MaterialBarUI->SetActive(true);
    test::RunFrames();
    // Raised after the bar has been set up with 4, so that the step to 5 is left to the flying
    // ticket.
    ++Player().RealGoldenTicket;
    Reward(GoldenTicket, 1);
    Goods().StartGoodsGetAnimation(0, Counted());
    EXPECT_EQ(Watch(GoldenTicket), (std::vector{4, 5}));
    EXPECT_EQ(Shown(Material_1), "30");
}

TEST_F(FlyingGoodsTest, OverlappingRunsEachLandOnceAndCompleteOnce) {
    // The balance holds the outcome of all three runs from the start, 111, and the counter has to
    // reach it however they overlap.
    Player().AddGold(10 + 5 - 4);
    Reward(Gold, 10);
    Goods().StartGoodsGetAnimation(0, [done = Counted()] {
        done();
        // Queued and started from within the completion of the first run, which must accept a new
        // run at that point.
        Reward(Gold, 5, true);
        Goods().StartGoodsGetAnimation(0, done);
    });
    test::RunSeconds(1.05);
    Spend(Gold, 4);
    Goods().StartGoodsUseAnimation(0, Counted());

    // The last step comes from an icon, and not from a correction afterwards.
    const auto amounts = Watch(Gold, 3);
    // The second reward's five icons bring one gold each, so the counter climbs from 111 - 5 = 106
    // in single steps.
    EXPECT_EQ(std::vector(amounts.end() - 6, amounts.end()), (std::vector{106, 107, 108, 109, 110, 111}));
    test::RunSeconds(6);
    EXPECT_EQ(completions, 3);
    EXPECT_TRUE(AreAllHome(Goods().PoolOf(Gold)));
}

TEST_F(FlyingGoodsTest, RunsSurviveASceneChangeAtAnyStage) {
    int arrived = 0;
    Player().AddTicket(5);
    Spend(Clock, 6, {}, [&](int share, int) { arrived += share; });
    Goods().StartGoodsUseAnimation(0, Counted());
    test::RunSeconds(0.9);
    Reward(Ticket, 5, true);
    Reward(BonusBox, 1, true);
    Goods().StartGoodsGetAnimation(0, Counted());
    // The spending is 0.9 seconds old and the reward has only just started, so the change of scene
    // meets two runs at different stages.
    GameManager::SceneCtr->LoadScene(SceneType::Lobby, false);

    test::RunSeconds(12);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(arrived, 6);
    EXPECT_EQ(Shown(Ticket), "12");
    EXPECT_FALSE(IsCovered() || Goods()._blocker->IsActiveSelf());
    for (const GoodsType type : {Clock, Ticket, BonusBox}) EXPECT_TRUE(AreAllHome(Goods().PoolOf(type)));
    EXPECT_TRUE(AreAllHome(FxEffectManager::Instance().PoolOf(FxEffectType::Fx_Goods)));
}

TEST_F(FlyingGoodsTest, AnIconTakenAwayInFlightHoldsBackNeitherTheRunNorTheCounter) {
    Player().AddGold(10);
    Reward(Gold, 10);
    Goods().StartGoodsGetAnimation(0, Counted());
    test::RunSeconds(0.3);
    // Flying icons hang under the same parent as their prefab, so the search starts there.
    const auto flying = Goods()._iconPrefabs.at(Gold)->GetNode().Parent()->GetInChildren<GoodsGetBase>();
    ASSERT_TRUE(flying);
    flying->GetNode().Destroy();
    test::RunSeconds(8);
    EXPECT_EQ(completions, 1);
    // The destroyed icon's share is counted too: without it the counter would stay below 110.
    EXPECT_EQ(Shown(Gold), "110");
}

TEST_F(FlyingGoodsTest, ACallbackThatThrowsDoesNotStopTheRun) {
    // Has to stand before the throw, so that the logged error is taken as expected.
    const test::ExpectedError expected("screen is gone");
    int arrived = 0;
    Spend(
        Ticket, 2, [](int, int) { throw std::runtime_error("screen is gone"); },
        [&arrived](int share, int) { arrived += share; });
    Goods().StartGoodsUseAnimation(0, Counted());
    ASSERT_TRUE(test::RunUntil([&] { return completions > 0; }));
    // The throw comes at departure, and both tickets must still arrive.
    EXPECT_EQ(arrived, 2);
}

TEST_F(FlyingGoodsTest, AnotherCallersBlockOutlastsARunAndIsInvisibleAfterIt) {
    Bar().SetBlockImg(true);
    Reward(Gold, 1, true);
    Goods().StartGoodsGetAnimation(0, Counted());
    Watch(Gold);
    EXPECT_TRUE(IsCovered());
    // The cover still takes the input for the other caller, but the run's dark background is gone.
    EXPECT_EQ(Bar()._bgImage->Alpha(), 0);
    Bar().SetBlockImg(false);
    EXPECT_FALSE(IsCovered());
}

TEST_F(FlyingGoodsTest, WithNothingToWaitForARunCompletesAtOnce) {
    Reward(Gold, 0);
    for (const GoodsType type : {None, Clock, END, BonusBox}) Reward(type, 1, true);
    Goods().StartGoodsGetAnimation(1, Counted());
    Spend(GoldKey, 1);
    Goods().StartGoodsUseAnimation(1, Counted());
    // No frame has run since the starts, so both runs completed within their Start calls, in spite
    // of the one second of delay asked for.
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(IsCovered());
}

TEST_F(FlyingGoodsTest, EveryKindFliesAndComesHome) {
    for (const GoodsType type : {Gold, Ruby, Material_3, TicketBoost, PianoMusic}) Reward(type, 2, true);
    Goods().StartGoodsGetAnimation(0, Counted());
    test::RunSeconds(0.5);
    EXPECT_EQ(Goods()._rewardPanel->_gridLayoutGroup->columns, 2);

    // Relies on the goods being numbered without gaps from Gold up to END, which is itself no kind
    // of goods. This run starts while the first is still under way.
    for (int type = int(Gold); type < int(END); ++type) Reward(GoodsType(type), 25);
    Goods().StartGoodsGetAnimation(0, Counted());
    Watch(Gold, 2);
    // The effects at the counters may outlast the last icon, and their pools are checked as well.
    test::RunSeconds(1);
    for (int type = int(Gold); type < int(END); ++type) EXPECT_TRUE(AreAllHome(Goods().PoolOf(GoodsType(type))));
    for (const auto type : {FxEffectType::Fx_Goods, FxEffectType::Fx_Explosion, FxEffectType::Fx_CurrencyGet}) {
        EXPECT_TRUE(AreAllHome(FxEffectManager::Instance().PoolOf(type)));
    }
}

} // namespace
} // namespace KVRT
