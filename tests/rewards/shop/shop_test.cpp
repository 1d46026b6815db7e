/*
 * Runs the shop end to end against a live lobby: row layout, the shopkeeper's speech bubble, ruby
 * purchases through the detail popup and the slots, offers, purchase questions and VIP plans.
 * Tests put their own rows into the data tables or set the player's balance, drive the UI by
 * tapping named nodes, then compare balances, callbacks and the broadcast log. The UI works over
 * time, so frames or seconds must be run between an action and the check on it. Balances are
 * compared with a value read beforehand or set by the test.
 */
#include <ranges>
#include <set>

#include <gmock/gmock.h>

#include "data/player_fixture.h"
#include "data/queries/fill_table.h"
#include "data/queries/shop_queries.h"
#include "data/state/data_manager.h"
#include "data/state/saved_keys.h"
#include "engine/base/clock.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "lobby/lobby_support.h"
#include "lobby/scene/lobby_scroll_controller.h"
#include "rewards/channel/yaro_static_manager.h"
#include "rewards/shop/purchase_question.h"
#include "rewards/shop/shop_item_popup.h"
#include "rewards/shop/shop_item_ui.h"
#include "rewards/shop/shop_scroll_controller.h"
#include "rewards/shop/vip_subscription_ui.h"
#include "services/billing/billing_manager.h"
#include "ui/top_bar/common_top_ui_popup.h"
#include "ui/util/speech_box.h"

namespace KVRT {
namespace {

using namespace test;
using Size = ShopSlotSize;
using Location = ShopLocationType;

class Shop : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the lobby is started again before every
    // body runs.
    void SetUp() override { StartInOpenLobby(); }

    // Returns the first active slot whose current item matches, or an empty Ref when none does, so
    // callers must check the result before using it. Nodes without a ShopItemUI are skipped.
    static Ref<ShopItemUI> SlotShowing(int item) {
        for (const auto& node : FindActive("Slot1")) {
            const auto slot = node->Get<ShopItemUI>();
            if (slot && slot->CurrentItemIndex() == item) return slot;
        }
        return {};
    }

    // A reference to the shared player data, not a copy: setting RealRuby here changes the balance
    // the shop itself spends from.
    PlayerInfoData& player = DataManager::PlayerInfo;
};

TEST_F(Shop, GroupsArePackedBelowTheChannelsRows) {
    // The third group lists items 1 to 5 and the fourth only item 6. Items 3 and 6 have SlotSize
    // 3, the others 1.
    Fill(tables.SHOPGROUP, "Index,ShopType,ShopIndex", R"(1,6,0 2,7,0 3,2,"1,2,3,4,5" 4,5,"6")");
    Fill(tables.SHOPINFO, "Index,Use,SlotSize,ShopType,ProductInfos,PurchaseType,ProductID_AOS",
         "1,true,1,2,13,2,a 2,true,1,2,13,2,b 3,true,3,2,13,2,c 4,true,1,2,13,2,d 5,true,1,2,13,2,e "
         "6,true,3,5,13,1,f");
    const auto shop = ShopScrollController::Instance();
    shop->LoadData(Location::SpecialShop, true);

    std::vector<std::pair<Size, std::vector<int>>> rows;
    for (const ShopScrollItemInfo& row : shop->TableData()) {
        std::vector<int> items;
        for (const auto& entry : row.infoList) items.push_back(entry.Index);
        rows.emplace_back(row.SlotSize, items);
    }
    using Row = std::pair<Size, std::vector<int>>;
    // Item 3 comes out as a Largy row ahead of items 1 and 2, though it is listed after them. Item
    // 4 then fills their row up to three, and item 5 is left on a row of its own. Rows that carry
    // no shop item hold the single index 0.
    EXPECT_THAT(rows, testing::ElementsAre(Row{Size::Yaro01, {0}}, Row{Size::Yaro01, {0}}, Row{Size::Yaro02, {0}},
                                           Row{Size::Yaro02, {0}}, Row{Size::None, {0}}, Row{Size::Largy, {3}},
                                           Row{Size::Default, {1, 2, 4}}, Row{Size::None, {0}}, Row{Size::Default, {5}},
                                           Row{Size::None, {0}}, Row{Size::Largy, {6}}, Row{Size::None, {0}}));

    // The tab goes to its group's title; a group without one leaves the list where it is.
    RunSeconds(0.5);
    const float here = shop->CachedScrollRect()->content->AnchoredPosition().y;
    EXPECT_GT(here, 0);
    EXPECT_FLOAT_EQ(here, shop->GetScrollOffset(Location::SpecialShop));
    EXPECT_FLOAT_EQ(shop->GetScrollOffset(Location::GoldShop), here);
    EXPECT_FLOAT_EQ(shop->GetScrollOffset(Location::YaroGacha), 0);
}

// The keeper says a line numbered from 1 up to, not including, the table's count (with a count of 1 or none, line 1);
// the bubble opens from its narrow start as the line is typed, and grows with it a line at a time.
TEST_F(Shop, TheKeeperSaysALineOfItsCountInABubbleThatGrowsWithIt) {
    LobbyScrollController::Instance()->OnClickMoveContent(LobbyScrollType::Shop, Location::GoldShop, false, 0);
    RunSeconds(0.5);
    const auto shop = ShopScrollController::Instance();
    for (int n = 1; n <= 3; ++n) {
        tables.LANGUAGE[fmt::format("SHOP_MASTER_COMMENTARY_{}", n)].english = fmt::format("Line {}", n);
    }
    // Both nodes are held by reference, so the checks in the lambda read their current size and
    // position on each call.
    Node& bubble = shop->_msgBoxImg->GetNode();
    const Node& tail = shop->_fadeImgs.at(1)->GetNode();
    const auto say = [&] {
        // The size is checked before any time passes, so this sees the starting state: 80 wide at
        // the default height. The wait uses _strDuration after the new line is set, with 0.2
        // seconds to spare.
        shop->SetNpcSpeach();
        EXPECT_EQ(bubble.SizeDelta(), Vec2(80, shop->_defaultSize.y));
        EXPECT_FLOAT_EQ(tail.AnchoredPosition().y, 18.97f);
        RunSeconds(shop->_strDuration + 0.2);
        EXPECT_FLOAT_EQ(tail.AnchoredPosition().y, 18);
        return std::string(shop->_npcTxt->GetText());
    };
    const std::pair<int, std::set<std::string>> cases[] = {
        {4, {"Line 1", "Line 2", "Line 3"}}, {1, {"Line 1"}}, {0, {"Line 1"}}};
    for (const auto& [count, lines] : cases) {
        tables.KEYVALUEINFO["SHOP_MASTER_COMMENTARY_MAX"] = {"SHOP_MASTER_COMMENTARY_MAX", std::to_string(count)};
        std::set<std::string> said;
        // The line is drawn by chance, so 30 draws are gathered into a set. With three lines drawn
        // evenly, the chance of missing one is about 3 x (2/3)^30, or 1 in 64,000.
        for (int i = 0; i < 30; ++i) said.insert(say());
        EXPECT_EQ(said, lines) << count;
        EXPECT_EQ(bubble.SizeDelta(), shop->_defaultSize) << "a short line keeps the bubble's own size";
    }

    tables.LANGUAGE["SHOP_MASTER_COMMENTARY_1"].english =
        "Welcome! Gold, rubies, tickets and keys, all here, and a lucky box for nothing twice a day. Look around!";
    say();
    const float text = shop->_npcTxt->PreferredHeight();
    EXPECT_EQ(bubble.SizeDelta(), Vec2(shop->_defaultSize.x, SpeechBox::Height(text, shop->_defaultSize.y)));
    // Without this check the one above would also pass for a text that never outgrew the default
    // height.
    EXPECT_GT(bubble.SizeDelta().y, shop->_defaultSize.y);
}

TEST_F(Shop, TheDetailPopupCostsFiftyRubiesOnlyForWhatItGrants) {
    const int keys = player.GoldKey;
    player.RealRuby = 60;
    std::vector<bool> reports;
    const auto buy = [&] {
        CommonTopUIPopup::Instance()->OpenShopDetailPop(7, 0, 0, ShopSource::Store,
                                                        [&](bool bought) { reports.push_back(bought); });
        RunSeconds(0.3);
        TapAndSettle("ShopItemPopup/Buy");
        TapAndSettle("MessageBox/Confirm");
        // A second message box may follow the first, and is confirmed only if it is showing, so
        // the same helper serves both the sale and the refusal.
        if (FindShown("MessageBox/Confirm")) TapAndSettle("MessageBox/Confirm");
    };
    BroadcastLog log;
    buy(); // ten gold keys, which cost 50 in the shop
    EXPECT_EQ(player.Ruby(), 10);
    EXPECT_EQ(player.GoldKey, keys + 10);
    // One trade: the rubies move once, and no ruby purchase is announced for what was a spending.
    std::vector<std::string> heard;
    // The log is split into whole words so that a code is matched exactly: looking for 12 must not
    // find 120.
    for (const auto word : std::views::split(log.Take(), ' ')) heard.emplace_back(word.begin(), word.end());
    EXPECT_EQ(std::ranges::count(heard, "save"), 1);
    EXPECT_THAT(heard, testing::Not(testing::Contains(std::to_string(int(LOBBY::CHARGE_RUBY)))));

    Fill(tables.SHOPINFO, "Index,Use,ItemCodeName,ShopType,ProductInfos,PurchaseType,Price,PurchaseCount,ProductID_AOS",
         "1,true,A,2,13,2,300,1,a 2,true,B,2,13,2,300,1,b 3,true,C,2,13,2,300,1,c 4,true,D,2,13,2,300,1,d "
         "5,true,E,2,13,2,300,1,e 6,true,F,2,13,2,300,1,f 7,true,G,2,13,2,300,1,g");
    // Row 7 allows one purchase and has product ID g, so recording one under that ID uses up its
    // limit.
    DataManager::ShopInfo.SetShopInfo("g", 1);
    // The balance is put back to 60, enough for the popup's 50, so the refusal does not come from
    // a lack of rubies.
    player.RealRuby = 60;
    buy(); // sold out
    EXPECT_EQ(player.Ruby(), 60);
    EXPECT_EQ(player.GoldKey, keys + 10);
    EXPECT_THAT(reports, testing::ElementsAre(true, false));
}

// A gold pack's detail sells it for its own 50 rubies through the shop's one gold trade: the gold of the row's first
// product, in one save, and not as the channel's voucher pack of the same name.
TEST_F(Shop, TheDetailSellsAGoldPackForFiftyRubiesAsTheShopsOneGoldTrade) {
    Fill(tables.SHOPINFO, "Index,Use,ItemCodeName,ShopType,ProductInfos,PurchaseType,Price,PurchaseCount,ProductID_AOS",
         R"(1,true,SHOP_ITEM_GOLD_2,4,"15,16",2,298,0,g)");
    player.RealRuby = 60;
    SavedKeys::SetInt(YaroStaticManager::kCouponKey, 1000);
    const int gold = player.Gold();
    BroadcastLog log;
    CommonTopUIPopup::Instance()->OpenShopDetailPop(1, 0, 0, ShopSource::Store);
    RunSeconds(0.3);
    TapAndSettle("ShopItemPopup/Buy");
    TapAndSettle("MessageBox/Confirm");
    // 60 - 50 = 10, although the row's Price column says 298.
    EXPECT_EQ(player.Ruby(), 10);
    EXPECT_EQ(player.Gold(), gold + 500);
    // An unchanged 1000 shows that no vouchers were spent in place of rubies.
    EXPECT_EQ(SavedKeys::GetInt(YaroStaticManager::kCouponKey), 1000);
    std::vector<std::string> heard;
    for (const auto word : std::views::split(log.Take(), ' ')) heard.emplace_back(word.begin(), word.end());
    EXPECT_EQ(std::ranges::count(heard, "save"), 1);
    EXPECT_THAT(heard, testing::Contains(std::to_string(int(LOBBY::CHARGE_GOLD))));
}

TEST_F(Shop, AnOfferWithoutAPictureClosesAsDeclined) {
    std::vector<bool> reports;
    const ShopCSVData* row = ShopInfoUtility::GetShopInfoData("SHOP_PACKAGE_20");
    // The case rests on this row having "0" as its picture name, so the test stops here if the
    // table's data changes.
    ASSERT_EQ(row->PopUpFileName, "0");
    ASSERT_TRUE(ShopScrollController::OpenOffer(*row, false, {}, [&](bool buy) { reports.push_back(buy); }));
    RunSeconds(0.3);
    EXPECT_THAT(reports, testing::ElementsAre(false));
    EXPECT_TRUE(ShopScrollController::OpenOffer(*row, false, {}, {})) << "it is not left showing";
}

TEST_F(Shop, ASlotCanBuyForRubiesAgainAfterAConfirm) {
    const auto pager = LobbyScrollController::Instance();
    pager->OnClickMoveContent(LobbyScrollType::Shop, Location::SpecialShop, false, 0.2f);
    RunSeconds(0.8);
    const auto slot = SlotShowing(22); // five tickets for 50 rubies
    ASSERT_TRUE(slot);
    // Exactly two purchases' worth: 100 - 2 x 50 = 0 rubies for 2 x 5 = 10 tickets. A lost second
    // purchase or a double charge would show in one of the totals.
    player.RealRuby = 100;
    const int tickets = player.Ticket();
    for (int i = 0; i < 2; ++i) {
        slot->OnClickBuy();
        RunSeconds(0.5);
        TapAndSettle("MessageBox/Confirm");
    }
    EXPECT_EQ(player.Ticket(), tickets + 10);
    EXPECT_EQ(player.Ruby(), 0);
}

// A pack's question lists its goods with their amounts, a look by its name alone; a single pack names only itself.
TEST_F(Shop, APurchaseQuestionSaysWhatItBuysAndItsPrice) {
    const struct {
        int row;
        std::string said;
    } cases[] = {{20, "Buy Builder Pack?\nTickets x8\nGold x300\nPrice: 50 rubies"},
                 {37, "Buy Woodland Pack?\nWood Note Skin\nGold x200\nPrice: 50 rubies"},
                 {7, "Buy 10 Gold Keys?\nPrice: 50 rubies"}};
    for (const auto& [row, said] : cases) {
        const ShopCSVData* item = ShopInfoUtility::GetShopInfoData(row);
        ASSERT_TRUE(item) << row;
        // The price line is passed in ready made and ends the question unchanged, so only the name
        // and goods come from the row.
        EXPECT_EQ(PurchaseQuestion(*item, "Price: 50 rubies"), said) << row;
    }
}

TEST_F(Shop, AVipPlanLastsItsDays) {
    BillingManager::Instance().BuyProduct("SHOP_VIP_SUB_WEEKLY", ShopSource::Popup);
    RunFrames(2);
    TapAndSettle("StoreCheckout/Confirm");
    EXPECT_TRUE(player.IsVIPSubscriber);
    // Six days and a little over a second after the purchase the weekly plan still holds; the next
    // skip takes it just past seven days. Time is run after each skip before the flag is read.
    Clock::Skip(TimeSpan::FromDays(6));
    RunSeconds(1.2);
    EXPECT_TRUE(player.IsVIPSubscriber);
    Clock::Skip(TimeSpan::FromDays(1));
    RunSeconds(1.2);
    EXPECT_FALSE(player.IsVIPSubscriber);

    using Plan = VIPSubscriptionUI::SubOptions;
    // A month counts as 30 days and a year as 365, so 30 x 7 / 30 and 365 x 7 / 365 both give 7. A
    // weekly price comes back as it is.
    EXPECT_FLOAT_EQ(VIPSubscriptionUI::GetPricePerWeek(Plan::Monthly, 30), 7);
    EXPECT_FLOAT_EQ(VIPSubscriptionUI::GetPricePerWeek(Plan::Yearly, 365), 7);
    EXPECT_FLOAT_EQ(VIPSubscriptionUI::GetPricePerWeek(Plan::Weekly, 5), 5);
}

} // namespace
} // namespace KVRT
