/*
 * Makes trades against a player with known balances and checks the result, the balances, the save
 * and the broadcasts. A Trade chains prices, goods, writes and codes; Make either carries them out
 * in the order named or refuses them all. After a refusal for lack of funds, Short tells the
 * currency, the price and what was held, while it stays empty after a success or an unmet
 * condition.
 */
#include "data/play_data/trade.h"

#include "data/player_fixture.h"
#include "engine/platform/preferences.h"
#include "rewards/channel/yaro_static_manager.h"

namespace KVRT {
namespace {

class Trades : public PlayerFixture {
protected:
    Trades() {
        // The old game is deleted before the balances are set, and the log is emptied last, so
        // that the tests hear only their own trades. Vouchers are kept in Preferences, apart from
        // the player.
        saves.DeleteGameData();
        player.RealGold = player.RealRuby = player.RealTicket = 100;
        player.GoldKey = 1;
        Preferences::Instance().SetInt(YaroStaticManager::kCouponKey, 300);
        log.Take();
    }

    BroadcastLog log;
};

TEST_F(Trades, TakesEveryPriceAndGivesTheGoodsInTheOrderNamedThenSavesAndBroadcasts) {
    std::vector<int> seen;
    Trade trade(LOBBY::BUY_PACKAGE);
    trade.Pay(Currency::Ruby, 30)
        .Write([&] { seen.push_back(player.Ruby()); })
        .Pay(Currency::GoldKey, 1)
        .Give(RewardType::Gold, 50, LOBBY::CHARGE_GOLD)
        .Give(RewardType::Material_2, 3)
        .Broadcast(LOBBY::UPDATE_STORE)
        .Write([&] { seen.push_back(player.Gold()); });
    EXPECT_EQ(trade.Make(), PlayDataResult::Success);

    // The first write sees 100 - 30 = 70 rubies, the last one 100 + 50 = 150 gold.
    EXPECT_EQ(seen, (std::vector{70, 150}));
    EXPECT_EQ(player.Ruby(), 70);
    EXPECT_EQ(player.GoldKey, 0);
    EXPECT_EQ(player.MaterialInfo.GetMatrialCount(2), 3);
    // One save covers the whole trade and precedes the three lobby codes; Material_2 was given
    // without a code and adds none.
    EXPECT_EQ(log.Take(), "save 18 59 37");
    EXPECT_FALSE(trade.Short());
    const LocalPlayerInfoData disk = OnDisk();
    EXPECT_EQ(disk.RealRuby, 70);
    EXPECT_EQ(disk.RealGold, 150);
}

// Checked at the call, against what is held then: nothing is taken, granted, written or broadcast.
TEST_F(Trades, AShortPriceRefusesTheWholeTrade) {
    struct Case {
        Currency currency;
        int price;
        PlayDataResult refusal;
        std::string_view text;
    };
    // Each price is one more than is held, such as 301 vouchers against 300, hence the price - 1
    // below.
    for (const Case& test : {Case{Currency::Gold, 101, PlayDataResult::NotEnoughGold, "NOT_ENOUGH_GOLD_MSG"},
                             Case{Currency::Ruby, 101, PlayDataResult::NotEnoughRuby, "钻石不足"},
                             Case{Currency::Ticket, 101, PlayDataResult::Failed, "LOBBY_OBJ_NOT_ENOUGH_TICKET"},
                             Case{Currency::Voucher, 301, PlayDataResult::Failed, "代金券不足"},
                             Case{Currency::GoldKey, 2, PlayDataResult::Failed, "NOT_ENOUGH_BOXKEY_MSG"},
                             Case{Currency::Material_3, 1, PlayDataResult::Failed, "稀有皮肤碎片不足"}}) {
        const testing::ScopedTrace trace(__FILE__, __LINE__, ShortageTextKey(test.currency));
        bool written = false;
        Trade trade(LOBBY::BUY_PACKAGE);
        // The 5 rubies given first do not help to pay: 100 + 5 would cover a price of 101, but
        // only the 100 held beforehand count.
        trade.Pay(Currency::Gold, 10)
            .Give(RewardType::Ruby, 5, LOBBY::CHARGE_RUBY)
            .Write([&] { written = true; })
            .Pay(test.currency, test.price);
        EXPECT_EQ(trade.Make(), test.refusal);
        EXPECT_FALSE(written);
        EXPECT_EQ(player.Gold(), 100);
        EXPECT_EQ(player.Ruby(), 100);
        EXPECT_EQ(Balance(test.currency), test.price - 1);
        EXPECT_EQ(log.Take(), "");
        ASSERT_TRUE(trade.Short());
        EXPECT_EQ(trade.Short()->currency, test.currency);
        EXPECT_EQ(trade.Short()->held, test.price - 1);
        EXPECT_EQ(ShortageTextKey(test.currency), test.text);
    }
}

TEST_F(Trades, PricesInOneCurrencyArePaidTogether) {
    Trade both(LOBBY::CRAFT_USE_RUBY);
    // Either price alone fits into 100 rubies; together they make 120, the sum that Short reports.
    both.Pay(Currency::Ruby, 60).Pay(Currency::Ruby, 60);
    EXPECT_EQ(both.Make(), PlayDataResult::NotEnoughRuby);
    EXPECT_EQ(both.Short()->price, 120);
    EXPECT_EQ(player.Ruby(), 100);
}

TEST_F(Trades, ANegativePriceOrAnUnmetConditionIsRefused) {
    // Taken as it stands, a price of -5 would raise the tickets to 105.
    EXPECT_EQ(Trade(LOBBY::CREATE_USE_TICKET).Pay(Currency::Ticket, -5).Make(), PlayDataResult::Failed);
    EXPECT_EQ(player.Ticket(), 100);
    Trade limited(LOBBY::BUY_PACKAGE);
    limited.Require(false).Give(RewardType::Gold, 5);
    EXPECT_EQ(limited.Make(), PlayDataResult::Failed);
    EXPECT_FALSE(limited.Short());
    EXPECT_EQ(player.Gold(), 100);
    EXPECT_EQ(log.Take(), "");
}

// Two confirm boxes opened from one balance: the second confirm finds the money gone.
TEST_F(Trades, TheSecondOfTwoConfirmsIsRefusedWithTheShortage) {
    // A fresh trade each time compares the price with the balance of that moment: 300 - 200 leaves
    // 100, too little for another 200.
    const auto buy = [] {
        Trade trade(LOBBY::CHARGE_GOLD);
        trade.Pay(Currency::Voucher, 200).Give(RewardType::Gold, 1000);
        const PlayDataResult result = trade.Make();
        return std::pair(result, trade.Short() ? std::string(ShortageTextKey(trade.Short()->currency)) : "");
    };
    EXPECT_EQ(buy(), std::pair(PlayDataResult::Success, std::string()));
    EXPECT_EQ(buy(), std::pair(PlayDataResult::Failed, std::string("代金券不足")));
    EXPECT_EQ(player.Gold(), 1100);
    EXPECT_EQ(Balance(Currency::Voucher), 100);
}

} // namespace
} // namespace KVRT
