/*
 * Runs play data operations on a prepared player and compares the returned code, the broadcasts
 * and the change in holdings. The constructor fills the song and shop tables with small known
 * rows, and Reset restores a player with 100 gold, rubies and tickets. CheckEach resets before
 * each Case, while a bare Check goes on from the state left behind, which the follow-up checks
 * rely on. Where a save was broadcast, Check also reloads the stored game and expects the same
 * holdings.
 */
#include "data/player_fixture.h"
#include "data/state/saved_keys.h"
#include "rewards/boxes/box_tallies.h"
#include "rewards/channel/yaro_static_manager.h"
#include "services/config/config_records.h"
#include "tower/model/tower_manager.h"

namespace KVRT {
namespace {

using Product = ShopProductInfoType;
using Holdings = std::map<std::string, int>;
using testing::HasSubstr;

// A product's index is its type.
ShopCSVData Item(std::string code, std::vector<Product> products, int rubies = 0, int limit = 0) {
    // The code serves as both code name and product id. A ruby price above 0 makes it a ruby
    // purchase, otherwise a cash one, and a limit of 0 lets the item be bought any number of
    // times.
    ShopCSVData item{.ItemCodeName = code, .PurchaseCount = limit, .ProductID_AOS = code, .Price = rubies};
    item.PurchaseType = int(rubies > 0 ? ShopPurchaseType::Ruby : ShopPurchaseType::Cash);
    for (const Product product : products) item.ProductInfos.push_back(int(product));
    return item;
}

struct Case {
    int line;
    // Kept as a function so that the operation runs inside Check, after Reset and the first
    // snapshot, and not while the list of cases is being built.
    std::function<PlayDataResult()> operation;
    int result;
    // What the log collected, in order: "save" for a save, a bare number for a lobby event, "game"
    // or "billing" before the number for the other two sources, and in brackets the result sent
    // along when it is not a success.
    std::string broadcasts;
    // Differences, not totals, and complete: a holding that changes without being listed here
    // fails the case.
    Holdings changes;
};
// The variable arguments are needed because the preprocessor splits at commas inside braces, as in
// {{"gold", -100}, {"songs", 1}}. An operation with a comma outside parentheses must be wrapped in
// its own pair. __LINE__ gives the line where the case is written.
#define CASE(operation, ...)                             \
    Case {                                               \
        __LINE__, [&] { return operation; }, __VA_ARGS__ \
    }

class Operations : public PlayerFixture {
protected:
    // The songs' indexes. The two dear ones cost 101, one more than the 100 a reset player holds,
    // so they are just out of reach; the others can be paid.
    static constexpr int kPlain = 1, kSecret = 2, kForGold = 3, kForRubies = 4, kForStars = 5, kDearGold = 6,
                         kDearRubies = 7;

    Operations() {
        const auto special = [](int index, UnLockType type, int price) {
            return MusicInfoCSVData{.Index = index, .UnlockType = int(type), .UnlockCount = price};
        };
        tables.MUSICINFO.Replace({{.Index = kPlain},
                                  {.Index = kSecret, .OptionType = int(MusicOptionType::Stage_Secret)},
                                  special(kForGold, UnLockType::Gold, 100),
                                  special(kForRubies, UnLockType::Ruby, 30),
                                  special(kForStars, UnLockType::Star, 9),
                                  special(kDearGold, UnLockType::Gold, 101),
                                  special(kDearRubies, UnLockType::Ruby, 101)});

        std::vector<ShopProductInfoCSVData> products;
        // One product row for each type, with the index equal to the type as Item expects. Every
        // Value is 7, which is why 7 turns up in so many expected gains; Thema alone has product
        // type 2.
        for (int type = 1; type <= int(Product::TimedNoAds); ++type) {
            const bool lasting = Product(type) == Product::Thema;
            products.push_back({.Index = type, .ProductInfoType = type, .ProductType = lasting ? 2 : 1, .Value = 7});
        }
        tables.SHOPPRODUCTONFO.Replace(products);
        // Looked up by code name: AdFreeRuby, for one, pays the 7 rubies of SHOP_ITEM_AD_RUBY and
        // fails without that row.
        tables.SHOPINFO.Replace({Item("SHOP_ITEM_AD_RUBY", {Product::Ruby}),
                                 Item("SHOP_ITEM_GOLD_2", {Product::Gold}, 5),
                                 Item("SHOP_ITEM_GOLD_4", {Product::Gold}), Item("gold", {Product::Gold}, 5),
                                 Item("hollow", {Product::None}, 5), Item("dear gold", {Product::Gold}, 101)});

        // Values that differ from each other and from 7 show which setting a reward was read from:
        // 11 rubies for LobbyRewardRuby, 12 for ShareReward.
        Tune("UFO_BONUS_RUBY", 11);
        Tune("SNS_SHARE_REWARD_RUBY", 12);
        Tune("INGAME_CONTINUE_RUBY", 1);
        Reset();
    }

    void Reset() {
        // Deleting comes first, since it would otherwise wipe the balances set below. The tables
        // are not touched, so a test that replaces one keeps its version through later resets.
        saves.DeleteGameData();
        player.RealGold = player.RealRuby = player.RealTicket = 100;
        SavedKeys::SetInt(YaroStaticManager::kCouponKey, 1000);
        Clock::Advance(1); // a new player's boost ends at the moment of creation
    }

    Holdings Held() const {
        // Flags are held as 0 or 1 so that they can be subtracted like counts. "recipe" looks at
        // recipe 7 alone, the value every product carries.
        Holdings held{{"gold", player.Gold()},
                      {"ruby", player.Ruby()},
                      {"ticket", player.Ticket()},
                      {"key", player.GoldKey},
                      {"potion", player.SuperRecoveryPotion},
                      {"bomb", player.BombRemovalItem},
                      {"slow", player.SlowdownItem},
                      {"endurance", player.EnduranceItem},
                      {"stored", player.TicketBoostTime},
                      {"vip", player.IsVip()},
                      {"adFree", player.IsAdFree()},
                      {"recipe", player.RecipeInfo.IsRecipeComplete(7)},
                      {"songs", int(player.SpecialMusicInfo.UnLockSpecialMusicInfoList().size())},
                      {"stamps", missions.StampMissionCount},
                      {"vouchers", SavedKeys::GetInt(YaroStaticManager::kCouponKey)},
                      {"bought", 0}};
        for (int index = 1; index <= 4; ++index) {
            held[fmt::format("material{}", index)] = player.MaterialInfo.GetMatrialCount(index);
        }
        // Purchases are summed over all products, so a case sees that something was counted as
        // bought, not which item.
        for (const ShopInfo& purchase : DataManager::ShopInfo.ShopInfoList()) held["bought"] += purchase.PurchaseCount;
        return held;
    }

    // On top of whatever state there is.
    void Check(const Case& test) {
        // Adds the line of the case to every failure below; without it they would all point into
        // this function.
        const testing::ScopedTrace trace(__FILE__, test.line, "");
        const Holdings before = Held();
        // Take empties the log, so broadcasts from the preparation are not charged to the
        // operation.
        log.Take();
        EXPECT_EQ(int(test.operation()), test.result);
        EXPECT_EQ(log.Take(), test.broadcasts);

        Holdings changes = Held();
        for (const auto& [name, count] : before) {
            // Both snapshots have the same keys. What did not change is erased, so an operation
            // without effect leaves an empty map to match {}.
            if ((changes[name] -= count) == 0) changes.erase(name);
        }
        EXPECT_EQ(changes, test.changes);

        // Operations that broadcast no save make no promise about the stored game and are not
        // reloaded.
        if (test.broadcasts.find("save") == std::string::npos) return;
        const Holdings after = Held();
        // Loading replaces the live player with the stored one. If the operation changed something
        // after its save, that change is missing now and the comparison fails. This comes last
        // because it overwrites the state compared above.
        saves.LoadGameData();
        EXPECT_EQ(Held(), after) << "saved too early";
    }

    // Each from 100 gold, rubies and tickets.
    void CheckEach(std::initializer_list<Case> cases) {
        for (const Case& test : cases) {
            Reset();
            Check(test);
        }
    }

    LobbyPlayDataProc& lobby = PlayDataManager::LobbyProc();
    IngamePlayDataProc& ingame = PlayDataManager::IngameProc();
    BroadcastLog log;
};

TEST_F(Operations, SpendingAndSmallGains) {
    // Codes differ by operation, not just by cause: too little gold is -1 for PlayGameUseGold but
    // -10 for CreateTowerUseGold, and too few rubies are -20 or, when continuing a game, -2. A
    // cost of 0 succeeds and still saves.
    CheckEach({
        CASE(lobby.PlayGameUseGold(100), 0, "save 3", {{"gold", -100}}),
        CASE(lobby.PlayGameUseGold(101), -1, "", {}),
        CASE(lobby.CreateTowerUseGold(100), 0, "save 4", {{"gold", -100}}),
        CASE(lobby.CreateUseTicket(100), 0, "save 5", {{"ticket", -100}}),
        CASE(lobby.ImmeateUseRuby(3), 0, "save 6", {{"ruby", -3}}),
        CASE(lobby.ImmeateUseRuby(0), 0, "save 6", {}),
        CASE(lobby.SwapUseRuby(20), 0, "save 7", {{"ruby", -20}}),
        // A balance never goes below zero: what cannot be paid is refused, and nothing changes.
        CASE(lobby.CreateTowerUseGold(150), -10, "", {}),
        CASE(lobby.CreateUseTicket(101), -1, "", {}),
        CASE(lobby.ImmeateUseRuby(101), -20, "", {}),
        CASE(lobby.SwapUseRuby(101), -20, "", {}),
        CASE(lobby.CreateTowerGetGold(9), 0, "save 23", {{"gold", 9}}),
        // The double-gold offer is taken once, while it is pending.
        CASE((player.SetDoubleGoldFlag(true), lobby.LobbyDoubleGold(9)), 0, "save 55", {{"gold", 9}}),
        CASE(lobby.LobbyDoubleGold(9), -1, "", {}),
        CASE(lobby.LobbyTicketBonus(2), 0, "save 56", {{"ticket", 2}}),
        CASE(ingame.InGameUseGoodsContinue(4), 0, "save game1", {{"ruby", -100}}),
        CASE(ingame.InGameUseGoodsContinue(5), -2, "", {}),
        CASE(ingame.InGameUseGoodsContinue(-1), -1, "", {}),
    });
}

TEST_F(Operations, Announcements) {
    // These only tell listeners something: nothing is saved and no balance moves. The result in
    // brackets belongs to the broadcast and may differ from the returned one, as billing0(-1)
    // beside a return of 0 shows. An item kind without an event of its own, here Gold, succeeds
    // silently.
    CheckEach({
        CASE(lobby.ChangeNetworkState(true), 0, "0", {}),
        CASE(lobby.ChangeNetworkState(false), -1, "0(-1)", {}),
        CASE(lobby.ChangeLanguage(), 0, "1", {}),
        CASE(lobby.UpdataDataSyncOption(), 0, "15", {}),
        CASE(lobby.RouletteReward(), 0, "24", {}),
        CASE(lobby.DailyMissionClear(), 0, "44", {}),
        CASE(lobby.UpdateStore(), 0, "59", {}),
        CASE(ingame.ChallengeItemUse(RewardType::SuperRecoveryPotion, true), 0, "game2", {}),
        CASE(ingame.ChallengeItemUse(RewardType::EnduranceItem, false), -1, "game5(-1)", {}),
        CASE(ingame.ChallengeItemUse(RewardType::Gold, true), 0, "", {}),
        CASE(PlayDataManager::BillingProc().RefreshBillingProductInfo(), 0, "billing0(-1)", {}),
    });
}

TEST_F(Operations, SongAccess) {
    // Song 99 is in no table and gives -1. Too little gold gives -10 and too few rubies -20, but
    // SecretBoxAdsPlay also uses -10 for a song that is not a secret one. The star song is
    // unlocked without taking anything from the holdings.
    CheckEach({
        CASE(lobby.UnlockSpecialMusic(99), -1, "", {}),
        CASE(lobby.UnlockSpecialMusic(kDearGold), -10, "", {}),
        CASE(lobby.UnlockSpecialMusic(kDearRubies), -20, "", {}),
        CASE(lobby.SecretBoxAdsPlay(99), -1, "", {}),
        CASE(lobby.SecretBoxAdsPlay(kPlain), -10, "", {}),
        CASE(lobby.SecretBoxAdsPlay(kSecret), 0, "save 20", {}),
        CASE(lobby.HighlightAdPlay(99), -1, "", {}),
        CASE(lobby.HighlightAdPlay(kForGold), 0, "save 11", {}),
        // The channel edition's rubies for the video, taken with the play or not at all.
        CASE(lobby.SecretBoxAdsPlay(kSecret, 101), -20, "", {}),
        CASE(lobby.SecretBoxAdsPlay(kSecret, 30), 0, "save 20", {{"ruby", -30}}),
        CASE(lobby.HighlightAdPlay(kForGold, 101), -20, "", {}),
        CASE(lobby.HighlightAdPlay(kForGold, 30), 0, "save 11", {{"ruby", -30}}),
        CASE(lobby.UpdateMusicIsLike(99, true), -1, "", {}),
        CASE(lobby.UpdateMusicIsLike(kPlain, true), 0, "save 2", {}),
        CASE(lobby.UnlockSpecialMusic(kForStars), 0, "save 12", {{"songs", 1}}),
        CASE(lobby.UnlockSpecialMusic(kForGold), 0, "save 12", {{"songs", 1}, {"gold", -100}}),
        CASE(lobby.UnlockSpecialMusic(kForRubies), 0, "save 12", {{"songs", 1}, {"ruby", -30}}),
    });
    // No reset in between: the song from the last case is already unlocked. Unlocking it again
    // succeeds and saves, but does not take another 30 rubies.
    Check(CASE(lobby.UnlockSpecialMusic(kForRubies), 0, "save 12", {}));
}

TEST_F(Operations, AdPlaysCountDownAndHighlightsReturnAtMidnight) {
    Tune("SECRET_BOX_AD_COUNT", 3);
    Tune("SPECIAL_HIGHLIGHT_COUNT", 3);
    // From 3 the count goes down to 0, and the fourth play must leave it there rather than at -1.
    for (const int left : {2, 1, 0, 0}) {
        lobby.SecretBoxAdsPlay(kSecret);
        lobby.HighlightAdPlay(kForGold);
        EXPECT_EQ(player.MusicInfo.GetMusicInfo(kSecret)->RemainAdCount, left);
        EXPECT_EQ(player.SpecialMusicInfo.GetSpecialMusicInfo(kForGold)->HighlightPlayCount, left);
    }
    // One second before midnight the used-up highlight is still refused; two seconds later it is
    // the next day and the full 3 plays are back.
    Clock::Set({2026, 3, 1, 23, 59, 59});
    EXPECT_FALSE(player.SpecialMusicInfo.IsValidHighlightPlay(kForGold));
    Clock::Advance(2);
    EXPECT_TRUE(player.SpecialMusicInfo.IsValidHighlightPlay(kForGold));
    EXPECT_EQ(player.SpecialMusicInfo.GetSpecialMusicInfo(kForGold)->HighlightPlayCount, 3);
}

TEST_F(Operations, Rewards) {
    using enum RewardType;
    // A list of rewards is saved once and then announced entry by entry, closing with 53. GoldKey,
    // BonusBox, Ruby and Gold give 42, 10 and 8, since the bonus box pays nothing and stays
    // silent. A ticket boost goes into the stored minutes without an announcement of its own, and
    // a kind that cannot be granted still ends in the mission's own 45.
    CheckEach({
        CASE(lobby.GetDailyReward(5, LOBBY::DAILY_REWARD_GOLD), 0, "8", {{"gold", 5}}),
        CASE(lobby.GetDailyReward(5, LOBBY::DAILY_REWARD_TICKET), 0, "9", {{"ticket", 5}}),
        CASE(lobby.GetDailyReward(5, LOBBY::DAILY_REWARD_MATERIAL_4), 0, "41", {{"material4", 5}}),
        CASE(lobby.GetDailyReward(5, LOBBY::DAILY_REWARD_TICKET_BOOST), 0, "", {{"stored", 5}}),
        CASE(lobby.GetDailyReward(5, LOBBY::BUY_TICKET), 0, "", {}),
        CASE(lobby.AdFreeRuby(), 0, "save 14", {{"ruby", 7}}),
        CASE(lobby.LobbyRewardRuby(), 0, "save 21", {{"ruby", 11}}),
        CASE(lobby.ShareReward(), 0, "save 25", {{"ruby", 12}}),
        CASE(lobby.MissionReward(Ticket, 2), 0, "30 45", {{"ticket", 2}}),
        CASE(lobby.MissionReward(TicketBoost, 2), 0, "45", {{"stored", 2}}),
        CASE(lobby.MissionReward(GolenTicket, 2), 0, "45", {}),
        CASE(lobby.StampMissionReward(CollectionType::NoteSkin, 7), 0, "46", {{"recipe", 1}}),
        CASE(lobby.StampMissionReward(CollectionType::SpecialObject, 7), 0, "46", {}),
        CASE(lobby.DailyStampGet(false), 0, "save 47", {{"stamps", 1}}),
        CASE(lobby.DailyStampGet(true), 0, "save 47", {{"stamps", 2}}),
        CASE(lobby.TowerObjectCompleteReward({{GoldKey, 1}, {BonusBox, 9}, {Ruby, 2}, {Gold, 3}}), 0, "save 42 10 8 53",
             {{"key", 1}, {"ruby", 2}, {"gold", 3}}),
        CASE(lobby.TowerObjectCompleteReward({{Material_1, 1}, {Material_2, 2}, {Material_3, 3}, {Material_4, 4}}), 0,
             "save 38 39 40 41 53", {{"material1", 1}, {"material2", 2}, {"material3", 3}, {"material4", 4}}),
        CASE(lobby.TowerObjectCompleteReward(
                 {{SuperRecoveryPotion, 1}, {BombRemovalItem, 2}, {SlowdownItem, 3}, {EnduranceItem, 4}}),
             0, "save 48 49 50 51 53", {{"potion", 1}, {"bomb", 2}, {"slow", 3}, {"endurance", 4}}),
    });

    // With one free ruby already counted, taking another starts a wait of six hours.
    player.ADFreeRubyCount = 1;
    lobby.AdFreeRuby();
    EXPECT_EQ(player.NextADFreeRubyRemaindTime().TotalHours(), 6);
    // Emptying the shop table comes last because no reset brings its rows back. Without the ad
    // item there is nothing to pay out.
    tables.SHOPINFO.Replace({});
    Check(CASE(lobby.AdFreeRuby(), -1, "", {}));
}

TEST_F(Operations, Boxes) {
    const BonusBoxGiftConfig gift{.rewardCoin = 10, .rewardGems = 1, .rewardPaper = 2, .rewardInk = 3};
    BonusBoxInfo bonus(&gift);
    // The ad doubles coins and gems only: 10 and 1 become 20 gold and 2 rubies, while paper and
    // ink stay at 2 of material 1 and 3 of material 4.
    bonus.isAdReward = true;
    LuckyBoxInfo lucky;
    // One key product gives 7 keys and two gold products 2 * 7 = 14 gold. Thema and None are in
    // the box but pay nothing.
    for (const Product product : {Product::BoxOpenKey, Product::Gold, Product::Gold, Product::Thema, Product::None}) {
        lucky.AddLuckyBox(int(product));
    }
    RewardBoxInfo reward;
    reward.AddBox(RewardType::TicketBoost, 30);
    // Neither the negative amount nor the total set below reaches a balance: opening this box
    // changes nothing but the 30 stored minutes.
    reward.AddBox(RewardType::Ruby, -5);
    reward.SetTotalReward(RewardType::Gold, 5);
    TowerManager::Instance().RewardBoxDic.Set(RewardType::Gold, 1);

    CheckEach({
        CASE(lobby.LobbyBonusBoxOpen(nullptr), -1, "", {}),
        CASE(lobby.LobbyLuckyBoxOpen(nullptr, false), -1, "", {}),
        CASE(lobby.LobbyRewardBoxOpen(nullptr), -1, "", {}),
        CASE(lobby.LobbyRewardBoxOpen(&reward), 0, "save 52", {{"stored", 30}}),
        CASE(lobby.LobbyBonusBoxOpen(&bonus), 0, "save 22",
             {{"gold", 20}, {"ruby", 2}, {"material1", 2}, {"material4", 3}}),
    });
    EXPECT_TRUE(TowerManager::Instance().RewardBoxDic.empty());
    // Read after the last case, which opened the one real bonus box and is followed by no reset.
    // The null box did not count.
    EXPECT_EQ(missions.OpenBonusBoxCount, 1);

    // The box pays the same both ways, but only opening it without a notification starts the
    // twelve-hour wait. The notification goes first, while no wait is running yet.
    for (const bool fromNotification : {true, false}) {
        Check(CASE(lobby.LobbyLuckyBoxOpen(&lucky, fromNotification), 0, "save 36", {{"key", 7}, {"gold", 14}}));
        EXPECT_EQ(player.NextFreeItemRemaindTime().TotalHours(), fromNotification ? 0 : 12);
    }
}

TEST_F(Operations, Shop) {
    using enum Product;
    const ShopCSVData hollow = Item("hollow", {None}, 5, 1);
    const ShopCSVData bundle = Item("bundle", {Ruby, None, Thema, Gold, VipSubscription, TimedNoAds}, 50);
    // Pack codes such as SHOP_ITEM_55_RUBY cost vouchers and pay an amount of their own, 200
    // rubies for 298 vouchers, instead of the product's 7; the ruby price of SHOP_ITEM_GOLD_2 is
    // not taken either. The bundle costs 50 rubies and contains 7, hence -43. With true as second
    // argument a package takes no price, even one of 101, and hands out only the lasting theme.
    // Charges and collection items do not count as bought.
    CheckEach({
        CASE(lobby.ChargeRuby(Item("SHOP_ITEM_55_RUBY", {Ruby})), 0, "save 13", {{"ruby", 200}, {"vouchers", -298}}),
        CASE(lobby.ChargeRuby(Item("other", {Ruby})), 0, "save 13", {{"ruby", 7}}),
        CASE(lobby.ChargeGold(Item("SHOP_ITEM_GOLD_2", {Gold}, 5)), 0, "save 18", {{"gold", 1000}, {"vouchers", -298}}),
        CASE(lobby.ChargeGold(Item("gold", {Gold}, 5)), 0, "save 18", {{"gold", 7}, {"ruby", -5}}),
        CASE(lobby.BuyCollectionItem(Item("theme", {Thema})), 0, "save 29", {{"recipe", 1}}),
        CASE(lobby.BuySepcialItem(Item("keys", {BoxOpenKey}, 5)), 0, "save 31",
             {{"key", 7}, {"ruby", -5}, {"bought", 1}}),
        CASE(lobby.BuySepcialItem(Item("boost", {TicketBust})), 0, "save 32", {{"stored", 7}, {"bought", 1}}),
        CASE(lobby.BuyPackageItem(bundle), 0, "save 13 29 18 37",
             {{"ruby", -43}, {"recipe", 1}, {"gold", 7}, {"adFree", 1}, {"bought", 1}}),
        CASE(lobby.BuyRecommendedItem(bundle), 0, "save 13 29 18 37",
             {{"ruby", -43}, {"recipe", 1}, {"gold", 7}, {"bought", 1}}),
        CASE(lobby.BuyPackageItem(bundle, true), 0, "save 29", {{"recipe", 1}, {"bought", 1}}),
        CASE(lobby.BuyPackageItem(Item("crate", {Material_1, Material_2, Material_3, Ticket, SlowdownItem})), 0,
             "save 33 34 35 30 50 37",
             {{"material1", 7}, {"material2", 7}, {"material3", 7}, {"ticket", 7}, {"slow", 7}, {"bought", 1}}),
        CASE(lobby.BuyRecommendedItem(Item("vip", {VIP})), 0, "save 57 37", {{"vip", 1}, {"bought", 1}}),

        CASE(lobby.ChargeRuby(Item("SHOP_ITEM_55_RUBY", {})), -1, "", {}),
        CASE(lobby.ChargeGold(hollow), -1, "", {}),
        CASE(lobby.ChargeGold(Item("unknown", {})), -1, "", {}),
        CASE(lobby.BuyCollectionItem(hollow), -1, "", {}),
        CASE(lobby.BuySepcialItem(hollow), -1, "", {}),
        CASE(lobby.BuySepcialItem(Item("gold", {Gold}, 5)), -1, "", {}),
        CASE(lobby.BuySepcialItem(Item("theme", {Thema}, 5)), -1, "", {}),
        CASE(lobby.BuyPackageItem(hollow), -1, "", {}),

        // A price that is no longer held when confirmed, as from a second confirm box.
        CASE(lobby.ChargeGold(Item("dear gold", {Gold}, 101)), -20, "", {}),
        // A voucher pack that the vouchers no longer cover, as from a second confirm box.
        CASE(lobby.ChargeGold(Item("SHOP_ITEM_GOLD_4", {Gold})), -1, "", {}),
        CASE(lobby.ChargeRuby(Item("SHOP_ITEM_330_RUBY", {Ruby})), -1, "", {}),
        CASE(lobby.BuySepcialItem(Item("keys", {BoxOpenKey}, 101)), -20, "", {}),
        CASE(lobby.BuyPackageItem(Item("dear", {Ruby, Gold}, 101)), -20, "", {}),
        CASE(lobby.BuyPackageItem(Item("dear", {Thema}, 101), true), 0, "save 29", {{"recipe", 1}, {"bought", 1}}),
    });

    // Two purchases at 5 rubies leave 90, so the refusals below come from the limit and not from
    // the balance. The count is shared: purchases made as a special item also block the package
    // and the collection way.
    const ShopCSVData limited = Item("limited", {Ticket}, 5, 2);
    for (int purchase = 0; purchase < 2; ++purchase) EXPECT_EQ(lobby.BuySepcialItem(limited), PlayDataResult::Success);
    Check(CASE(lobby.BuySepcialItem(limited), -1, "", {}));
    Check(CASE(lobby.BuyPackageItem(limited), -1, "", {}));
    Check(CASE(lobby.BuyCollectionItem(limited), -1, "", {}));

    player.ActivateLimitedNoAds(TimeSpan::FromDays(2));
    lobby.BuyPackageItem(bundle);
    // The 7 days from the bundle are added to the 2 still running, giving 9, not counted from
    // today. The exact comparison needs a clock that stands still between the calls.
    EXPECT_EQ(player.LimitedNoAds, DateTime::Now().AddDays(9));
}

TEST_F(Operations, CraftingAndChannelGrants) {
    // Each entry ends in index, amount needed and amount held. The first is paid in full, 2 of
    // material 1. The second needs 9 but has 5, so all 5 go, and the 4 missing ones match the 4
    // rubies paid below. The third has its first flag off and is left alone.
    const std::vector<MaterialPopInfo> materials{{true, true, 1, 2, 5}, {true, false, 2, 9, 5}, {false, true, 3, 2, 5}};
    CheckEach({
        CASE(lobby.CraftUseRuby(100), 0, "27", {{"ruby", -100}}),
        CASE(lobby.CraftUseRuby(101), -1, "", {}),
        CASE(lobby.CraftUseRubyMaterial(101, materials), -1, "", {}),
        CASE(lobby.CraftUseRubyMaterial(0, {}), 0, "save 54", {}),
        CASE(lobby.CraftUseMaterial(nullptr), -1, "", {}),
        CASE(lobby.YaroAddTicket(3), 0, "save 30", {{"ticket", 3}}),
        CASE(lobby.YaroAddBoxKey(3), 0, "save 31", {{"key", 3}}),
        CASE(lobby.YaroChargeRuby(3), 0, "save 13", {{"ruby", 3}}),
        CASE(lobby.YaroChargeGold(3), 0, "save 18", {{"gold", 3}}),
        CASE(lobby.YaroChargeMaterial(2, 3), 0, "save 28", {{"material2", 3}}),
    });

    // Sets the real counts to the 5 that the list assumes; the reset player of the last case has
    // no materials yet.
    for (const int index : {1, 2, 3}) player.MaterialInfo.SetMaterialCount(index, 5);
    bool crafted = false;
    Check(CASE(lobby.CraftUseRubyMaterial(4, materials, [&] { crafted = true; }), 0, "save 27",
               {{"ruby", -4}, {"material1", -2}, {"material2", -5}}));
    EXPECT_TRUE(crafted);

    // The counts of a list drawn earlier than the balance: a material granted since is kept, one spent since is
    // not paid twice, and what the craft makes is written only with its price.
    const std::vector<MaterialPopInfo> drawn{{true, true, 1, 2, 5}};
    // The list still says 5 where 9 are held. Taking the 2 needed from the real count leaves 7;
    // writing back 5 - 2 would lose four.
    player.MaterialInfo.SetMaterialCount(1, 9);
    Check(CASE(lobby.CraftUseRubyMaterial(0, drawn), 0, "save 54", {{"material1", -2}}));
    // Now 1 is held and 2 are needed, although the list claims 5. The craft is refused and its
    // callback must not run, which is why the flag is cleared first.
    player.MaterialInfo.SetMaterialCount(1, 1);
    crafted = false;
    Check(CASE(lobby.CraftUseRubyMaterial(0, drawn, [&] { crafted = true; }), -1, "", {}));
    EXPECT_FALSE(crafted);
    // Material 3 still has its 5, because the entry for it was skipped in the first craft.
    const std::vector<MaterialPopInfo> enough{{true, true, 3, 4, 5}};
    Check(CASE(lobby.CraftUseMaterial(&enough), 0, "28", {{"material3", -4}}));
}

TEST_F(Operations, VouchersAndChipsAreSpentOnlyWhenHeld) {
    SavedKeys::SetInt(YaroStaticManager::kSkinChipKey, 3);
    std::vector<int> announced;
    // The handler reads the stored count while the event is running, so the 0 expected below also
    // proves that the new count is written before it is announced.
    YaroStaticManager::YaroChangeCouponEvent.Add(
        [&] { announced.push_back(SavedKeys::GetInt(YaroStaticManager::kCouponKey)); });

    // From 1000 vouchers, 1001 is refused, 1000 leaves 0 and 1 is refused again; from 3 chips, 4
    // is refused, 2 leaves 1 and the next 2 is refused. Only the one successful voucher payment is
    // announced.
    for (const int cost : {1001, 1000, 1}) YaroStaticManager::YaroCostCouponCount(cost);
    for (const int cost : {4, 2, 2}) YaroStaticManager::YaroCostSkinChipCount(cost);
    EXPECT_THAT(announced, testing::ElementsAre(0));
    EXPECT_EQ(SavedKeys::GetInt(YaroStaticManager::kSkinChipKey), 1);
}

TEST_F(Operations, BoostMinutesAreNeverLostOrCountedTwice) {
    OpenBareLobby();
    const auto buyBoost = [&] { lobby.BuySepcialItem(Item("boost", {Product::TicketBust})); };
    // Rounded to the nearest minute, since a few moments may pass while boxes are answered;
    // cutting off would turn just under 28 into 27.
    const auto minutesLeft = [&] { return std::round((player.TicketBoostEndTime - DateTime::Now()).TotalMinutes()); };

    // Cancelling and closing the box both keep the minutes: it names 7 the first time and 14 the
    // second. The log is emptied after buying, so the "save 32" expected here comes from the
    // answer.
    for (const auto keep : {&MessageBox::ClickCancelBtn, &MessageBox::ClickExitBtn}) {
        buyBoost();
        log.Take();
        EXPECT_THAT(AnswerBox(keep), HasSubstr(std::to_string(player.TicketBoostTime)));
        EXPECT_EQ(log.Take(), "save 32");
    }
    EXPECT_EQ(OnDisk().TicketBoostTime, 14);
    EXPECT_FALSE(player.IsVaildTicketBoost());

    // Two more purchases raise the stored 14 to 28 before either box is answered. Confirming both
    // must start those 28 minutes once, not again for the second box, and leave nothing stored on
    // disk.
    buyBoost();
    buyBoost();
    for (int box = 0; box < 2; ++box) EXPECT_NE(AnswerBox(&MessageBox::ClickConfirmBtn), "");
    EXPECT_EQ(minutesLeft(), 28);
    EXPECT_EQ(OnDisk().TicketBoostTime, 0);

    // While a boost is running, a reward of 30 is offered in a box and not added to the stored 5,
    // so no holding changes. Confirming extends the running time to 28 + 30 = 58, without the
    // stored minutes; the box itself shows 27 and 57.
    player.TicketBoostTime = 5;
    Check(CASE(lobby.MissionReward(RewardType::TicketBoost, 30), 0, "43 45", {}));
    EXPECT_THAT(AnswerBox(&MessageBox::ClickConfirmBtn), testing::AllOf(HasSubstr("27"), HasSubstr("57")));
    EXPECT_EQ(minutesLeft(), 58);
}

} // namespace
} // namespace KVRT
