/*
 * Checks the top bar's counters against the player's data: how amounts are written, when they are
 * refreshed, and how counting and sliding end. Most tests change the data through the fixture,
 * trigger the game's own path and read the text back after enough time for the tween. The later
 * ones follow a payment on to the scene change and check the order of reserved popups.
 */
#include <climits>

#include "core/log/debug_commands.h"
#include "core/message/message_box.h"
#include "core/scene/scene_loader.h"
#include "data/queries/shop_queries.h"
#include "engine/platform/debug_console.h"
#include "engine/render/camera.h"
#include "rewards/channel/yaro_static_manager.h"
#include "ui/top_bar/top_bar_fixture.h"
#include "ui/top_bar/ui_manager.h"

namespace KVRT {
namespace {

using enum GoodsType;
using TopBarTest = TopBarFixture;

TEST_F(TopBarTest, WritesAmountsInEachCountersFormat) {
    // Gold is shortened from a million on, rubies and materials from a thousand on, tickets in
    // none of these rows. One decimal is kept after rounding and a zero one is dropped: 1,950 is
    // 1.95 thousand, which rounds to 2.0 and shows as "2K", while 1,250 becomes "1.3K". A negative
    // amount is written in full.
    const std::tuple<GoodsType, int, const char*> cases[]{
        {Gold, 999'999, "999,999"},  {Gold, 1'000'000, "1M"},     {Gold, 2'500'000, "2.5M"},
        {Gold, 12'340'000, "12.3M"}, {Gold, INT_MAX, "2147.5M"},  {Gold, -1'200, "-1,200"},
        {Ruby, 999, "999"},          {Ruby, 1'000, "1K"},         {Ruby, 1'500, "1.5K"},
        {Ruby, 1'950, "2K"},         {Material_2, 1'250, "1.3K"}, {Ticket, 1'234'567, "1,234,567"}};
    for (const auto& [type, value, text] : cases) {
        Bar().CounterOf(type)->SetUI(value);
        EXPECT_EQ(Shown(type), text);
    }
}

TEST_F(TopBarTest, ShowsWhatADeveloperCommandSetsAtOnce) {
    DebugCommands::Register();
    for (const auto* line : {"setticket 20", "addgold 30", "addgems 4"}) ASSERT_EQ(DebugConsole::Execute(line), "");
    test::RunFrames(1);
    // The first command replaces the 7 tickets, while the other two add to the fixture's 100 gold
    // and 50 rubies, giving 130 and 54.
    EXPECT_EQ(std::tuple(Shown(Ticket), Shown(Gold), Shown(Ruby)), std::tuple("20", "130", "54"));
}

TEST_F(TopBarTest, SlidesOutOfSightAndBackInWithTheSavedAmounts) {
    const Vec3 goal = Bar().GoldPos();
    Bar().DisappearTopUI();
    test::RunSeconds(0.5);
    // The lower edge of the counter must lie above the upper edge of the view, so that no part of
    // it is left in sight.
    EXPECT_GT(Bar()._myGlod->GetNode().WorldRect().Min().y, Viewpoint::Current().WorldRect().Max().y);
    // GoldPos gives the resting place even while the bar is away, so something that flies to it
    // does not aim off the screen.
    EXPECT_NEAR(Bar().GoldPos().y, goal.y, 1e-3);

    // The amounts change while the bar is out, so the texts can only be right if AppearTopUI reads
    // the data again.
    Player().RealGold = 2'500'000;
    Player().RealRuby = 1'500;
    Bar().AppearTopUI(true);
    test::RunSeconds(0.5);
    EXPECT_NEAR(Bar()._myGlod->IconPosition().y, goal.y, 1e-3);
    EXPECT_EQ(Shown(Gold), "2.5M");
    EXPECT_EQ(Shown(Ruby), "1.5K");
}

TEST_F(TopBarTest, ACountEndsOnItsValueAndCompletesOnceEvenIfItsTweenIsKilled) {
    int completions = 0;
    const auto count = [&completions] { ++completions; };
    MyGold& gold = *Bar()._myGlod;
    gold.SetUI(100, true, count); // unchanged
    // This count to 40 is the one that completes. AddGold builds on its target and not on the
    // number shown at that moment, hence 40 + 3 = 43.
    gold.SetUI(40, true, count);
    gold.AddGold(3, true);
    test::RunFrames(2);
    // The kill comes two frames into the count, so the final text, the single completion and the
    // scale of 1 all have to come from how a killed tween ends.
    Tween::KillAll();
    test::RunSeconds(0.5);
    EXPECT_EQ(Shown(Gold), "43");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(gold._scaleGroup->Scale(), Vec2{1});
}

TEST_F(TopBarTest, TheRubyCounterFollowsEveryPurchaseAndStopsGlowing) {
    for (const LOBBY code : {LOBBY::BUY_TICKET, LOBBY::BUY_TICKET_BOOST, LOBBY::BUY_MATERIAL_1, LOBBY::BUY_MATERIAL_2,
                             LOBBY::BUY_MATERIAL_3, LOBBY::SWAP_USE_RUBY}) {
        Player().SpendRuby(3);
        // The result code is passed in directly, without a real purchase, so the spending above is
        // what changes the ruby amount.
        PlayDataManager::LobbyProc().PlayDataResultProcess(code);
        test::RunSeconds(1.2);
        EXPECT_EQ(Shown(Ruby), std::to_string(Player().Ruby())) << int(code);
        EXPECT_FALSE(Bar()._myRuby->IsEffectRunning());
    }
    Player().SpendRuby(3);
    // No time runs after this event, so the counter has to be written at once and not by a count.
    YaroStaticManager::YaroChangeGemEvent();
    EXPECT_EQ(Shown(Ruby), std::to_string(Player().Ruby()));
}

// The boost waits for the player to say whether to start it now; the rubies it cost are gone at once.
TEST_F(TopBarTest, RubiesPaidForATicketBoostShowWhileItsQuestionWaits) {
    for (const auto* item : {"SHOP_ITEM_BOOST_30", "SHOP_ITEM_BOOST_120"}) {
        // Set again for each item, so that the expected rest is 200 less this item's price alone.
        Player().RealRuby = 200;
        const ShopCSVData* boost = ShopInfoUtility::GetShopInfoData(item);
        ASSERT_TRUE(boost);
        EXPECT_EQ(PlayDataManager::LobbyProc().BuySepcialItem(*boost), PlayDataResult::Success);
        test::RunSeconds(1.2);
        EXPECT_FALSE(MessageBox::Instance()->IsEmpty()) << item;
        EXPECT_EQ(Shown(Ruby), std::to_string(200 - boost->Price)) << item;
        // Cancelling puts off the start of the boost but gives no rubies back, so the same number
        // is expected again.
        MessageBox::Instance()->ClickCancelBtn();
        test::RunSeconds(1.2);
        EXPECT_EQ(Shown(Ruby), std::to_string(200 - boost->Price)) << item;
    }
}

TEST_F(TopBarTest, OnlyASuccessfulPaymentForASongLeavesTheLobby) {
    // One more than the 100 gold that the fixture gives, so the payment fails and no fade begins.
    // The 10 below can be paid.
    PlayDataManager::LobbyProc().PlayGameUseGold(101);
    EXPECT_FALSE(FadeInOut::Instance()->IsFade());
    PlayDataManager::LobbyProc().PlayGameUseGold(10);
    EXPECT_TRUE(FadeInOut::Instance()->IsFade());
    EXPECT_EQ(SceneLoader::Instance()->_loadsceneType, SceneType::Ingame);
    EXPECT_TRUE(SceneLoader::Instance()->_useLoadScene);
}

// A second reservation of a type is ignored: ShopDetail keeps 3 and not 5. The whole list is
// compared, so the shared manager must hold no reservations when the test starts.
TEST(UIManagerTest, KeepsTheFirstReservationOfEachPopupInOrder) {
    UIManager& manager = UIManager::Instance();
    manager.SetReserveOpenPopUp(PopUpType::MusicList, 1);
    manager.SetReserveOpenPopUp(PopUpType::ShopDetail, 3);
    manager.SetReserveOpenPopUp(PopUpType::ShopDetail, 5);
    const UIManager::Reservations expected{{PopUpType::MusicList, 1}, {PopUpType::ShopDetail, 3}};
    EXPECT_EQ(manager.ReserveOpenPopUps(), expected);
}

} // namespace
} // namespace KVRT
