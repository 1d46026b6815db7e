/*
 * Pays out what the lobby gives away: ad and share rubies, the three kinds of box, daily and
 * mission rewards, stamps and finished tower objects. Most methods build one `Trade` that names
 * the goods, any price and the record of the taking, and `Make` settles them together and yields
 * the result. The daily and mission rewards go another way: they grant or write directly, announce
 * through `PlayDataResultProcess` and leave the save to their caller. On both routes
 * `FindGoodsKind` ties a kind to its goods and broadcast code, and a kind it does not know is
 * passed over.
 */
#include "data/play_data/goods.h"
#include "data/play_data/lobby_play_data_proc.h"
#include "data/play_data/trade.h"
#include "data/queries/bonus_box_utility.h"
#include "data/queries/key_value_info_utility.h"
#include "data/queries/shop_queries.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "rewards/boxes/box_tallies.h"
#include "services/analytics/analytics_manager.h"
#include "services/config/config_records.h"
#include "services/config/config_utility.h"
#include "tower/model/tower_manager.h"

namespace KVRT {
namespace {

// Read in both directions: `DailyRewardCode` looks up a code by kind, and `GetDailyReward` a kind
// by code. Each code and each kind stands in one row, so a code taken from the first leads the
// second back to the same kind. Keep it so when adding a row, since a code listed twice would be
// granted twice.
constexpr std::pair<LOBBY, RewardType> kDailyRewards[] = {
    {LOBBY::DAILY_REWARD_GOLD, RewardType::Gold},
    {LOBBY::DAILY_REWARD_TICKET, RewardType::Ticket},
    {LOBBY::DAILY_REWARD_RUBY, RewardType::Ruby},
    {LOBBY::DAILY_REWARD_MATERIAL_1, RewardType::Material_1},
    {LOBBY::DAILY_REWARD_MATERIAL_2, RewardType::Material_2},
    {LOBBY::DAILY_REWARD_MATERIAL_3, RewardType::Material_3},
    {LOBBY::DAILY_REWARD_MATERIAL_4, RewardType::Material_4},
    {LOBBY::DAILY_REWARD_GOLD_KEY, RewardType::GoldKey},
    {LOBBY::DAILY_REWARD_TICKET_BOOST, RewardType::TicketBoost},
};

// At namespace scope, so the lambdas below use it without capturing it.
PlayerInfoData& player = DataManager::PlayerInfo;

// The code is broadcast only when `GrantGoods` returns true. Nothing is saved here, which
// `MissionReward` leaves to its caller.
void GrantAndAnnounce(BasePlayData& handler, RewardType type, int amount) {
    const GoodsKind* kind = FindGoodsKind(type);
    if (kind && GrantGoods(type, amount, kind->rewardCode)) handler.PlayDataResultProcess(kind->rewardCode);
}

// A template because the lucky box and the reward box tally their goods by kinds of their own;
// `kind->reward` is the common kind that a trade takes.
template <class Kind>
void GiveBox(Trade& trade, const BoxTally<Kind>& box) {
    for (const auto& [type, amount] : box.totalRewardGroups) {
        const GoodsKind* kind = FindGoodsKind(type);
        // A total of zero or an unknown kind is left out, and the rest of the box is still given.
        if (kind && amount > 0) trade.Give(kind->reward, amount);
    }
}

} // namespace

PlayDataResult LobbyPlayDataProc::AdFreeRuby() {
    // The amount is the value of the shop item's first product; without one the method fails
    // before any trade begins.
    const ShopProductInfoCSVData* rubies = FirstProductOf(ShopInfoUtility::GetShopInfoData("SHOP_ITEM_AD_RUBY"));
    if (!rubies) return PlayDataResult::Failed;

    Trade trade(LOBBY::AD_FREE_RUBY);
    trade.Write([] {
        // The last ruby of a round starts the wait instead of being counted down. From 3, the
        // count goes to 2, then 1; the next call sets it to 0 and sets the time of the next round.
        if (player.ADFreeRubyCount > 1) {
            --player.ADFreeRubyCount;
            return;
        }
        // The configured hours may be absent, and then the built-in wait applies.
        const auto* config = ConfigUtility::Get<FreeADRubyConfig>();
        player.ADFreeRubyCount = 0;
        player.NextADFreeRubyTime =
            GameClock::Now().AddHours(config ? config->ResetHour() : PlayerInfoData::kFreeRubyWaitHours);
    });
    trade.Give(RewardType::Ruby, rubies->Value);
    const PlayDataResult result = trade.Make();
    if (result == PlayDataResult::Success) ShowToast("MSG_GAIN_RUBY");
    return result;
}

// The saucer caught: its rubies and the day's count of catches together.
PlayDataResult LobbyPlayDataProc::LobbyRewardRuby() {
    Trade trade(LOBBY::LOBBY_AD_REWARD);
    trade.Write([] { DataManager::MissionInfo.AddCatchUFOCount(); });
    trade.Give(RewardType::Ruby, KeyValueInfoUtility::GetValue<int>("UFO_BONUS_RUBY"));
    return trade.Make();
}

// A share's rubies and the count of shares rewarded together, up to the limit.
PlayDataResult LobbyPlayDataProc::ShareReward() {
    Trade trade(LOBBY::SHARE_REWARD_RUBY);
    // The limit is compared with the count before this share is added: with a limit of 3, counts
    // 0, 1 and 2 pass and 3 is refused.
    trade.Require(player.ShareRewardCount < KeyValueInfoUtility::GetValue<int>("SNS_SHARE_REWARD_LIMIT"));
    trade.Write([] { DataManager::PlayerInfo.SetShareRewardCount(DataManager::PlayerInfo.ShareRewardCount + 1); });
    trade.Give(RewardType::Ruby, KeyValueInfoUtility::GetValue<int>("SNS_SHARE_REWARD_RUBY"));
    return trade.Make();
}

PlayDataResult LobbyPlayDataProc::LobbyBonusBoxOpen(const BonusBoxInfo* boxInfo, int keys) {
    if (!boxInfo) return PlayDataResult::Failed;
    using enum RewardType;

    Trade trade(LOBBY::BONUSBOX_OPEN);
    // `keys` defaults to 0, so a box without a price runs through the same trade.
    trade.Pay(Currency::GoldKey, keys);
    // `factor` is 64 bits wide so that doubling cannot overflow before `Saturate` fits it to an
    // int: a total of 1,500,000,000 doubled is 3,000,000,000, more than an int holds.
    const auto give = [&](RewardType kind, std::int64_t factor) {
        const int amount = Saturate(factor * boxInfo->GetTotalReward(kind));
        if (amount > 0) trade.Give(kind, amount);
    };
    // An ad doubles the currencies but not the materials: a box of 30 gold and 2 of `Material_1`
    // gives 60 and 2.
    for (const RewardType currency : {Ticket, Gold, Ruby}) give(currency, boxInfo->isAdReward ? 2 : 1);
    for (const RewardType material : {Material_1, Material_2, Material_3, Material_4}) give(material, 1);
    // The gift box moves on to its next gift with the goods of this one, so that none is drawn twice or lost.
    trade.Write([] {
        DataManager::MissionInfo.AddOpenBonusBoxCount();
        BonusBoxUtility::MoveToNextGiftConfig();
    });
    return trade.Make();
}

PlayDataResult LobbyPlayDataProc::LobbyLuckyBoxOpen(const LuckyBoxInfo* boxInfo, bool isNotification) {
    if (!boxInfo) return PlayDataResult::Failed;
    Trade trade(LOBBY::LUCKYBOX_OPEN);
    GiveBox(trade, *boxInfo);
    // The box's wait starts with its goods: a box drawn and not yet granted would be drawn again after a kill.
    trade.Write([isNotification] {
        // The two boxes keep separate clocks, and taking one leaves the other's alone. The
        // notification box stores when it was taken, the free one when the next may be opened.
        if (isNotification) {
            player.SetNotificationRewardGetTime(GameClock::Now());
        } else {
            player.NextFreeItemTime = GameClock::Now().AddHours(PlayerInfoData::kFreeItemWaitHours);
        }
    });
    const PlayDataResult result = trade.Make();
    AnalyticsManager::Instance().LogEvent("LuckyBoxGet");
    return result;
}

PlayDataResult LobbyPlayDataProc::LobbyRewardBoxOpen(const RewardBoxInfo* boxInfo) {
    if (!boxInfo) return PlayDataResult::Failed;
    Trade trade(LOBBY::REWARDBOX_OPEN);
    GiveBox(trade, *boxInfo);
    trade.Write([] {
        TowerManager& tower = TowerManager::Instance();
        // Reads the slot and empties it in one step; the three names hold the old values, so the
        // reset does not touch them. The goods were already read by `GiveBox` above, before
        // anything here is cleared.
        const auto [towerIndex, floor, order] = std::exchange(tower.RewardBoxSlot, {});
        player.TowerInteriorInfo.SetBonusReward(towerIndex, floor, order, true);
        tower.RewardBoxDic.Clear();
    });
    return trade.Make();
}

LOBBY LobbyPlayDataProc::DailyRewardCode(RewardType kind) {
    const auto entry = std::ranges::find(kDailyRewards, kind, &std::pair<LOBBY, RewardType>::second);
    return entry == std::end(kDailyRewards) ? LOBBY(0) : entry->first;
}

// `Success` comes back even when no row matches the code or the grant returns false; in those
// cases nothing is broadcast.
PlayDataResult LobbyPlayDataProc::GetDailyReward(int value, LOBBY protocol) {
    for (const auto& [code, kind] : kDailyRewards) {
        if (code == protocol && GrantGoods(kind, value, code)) PlayDataResultProcess(code);
    }
    return PlayDataResult::Success;
}

// Up to two broadcasts: first the goods' own code, if they were granted, then the mission's code
// in any case.
PlayDataResult LobbyPlayDataProc::MissionReward(RewardType rewardType, int value) {
    GrantAndAnnounce(*this, rewardType, value);
    return PlayDataResultProcess(LOBBY::DAILY_MISSION_REWARD);
}

PlayDataResult LobbyPlayDataProc::StampMissionReward(CollectionType recipeType, int value) {
    // For these two types `value` is the recipe's index, not an amount. Other types change nothing
    // here, yet the code below is still broadcast.
    if (recipeType == CollectionType::Thema || recipeType == CollectionType::NoteSkin) {
        // Replaces the whole record, so any field not named here returns to its default, whatever
        // the recipe held before.
        player.RecipeInfo.GetOrAddRecipeInfo(value) = {.Index = value,
                                                       .IsUnLock = true,
                                                       .IsComplete = true,
                                                       .IsNew = true,
                                                       .SpecialChanceTime = GameClock::Now().ToString()};
    }
    return PlayDataResultProcess(LOBBY::STAMP_MISSION_REWARD);
}

PlayDataResult LobbyPlayDataProc::DailyStampGet(bool isAd) {
    Trade trade(LOBBY::STAMP_DAILY_GET);
    trade.Write([isAd] {
        DataManager::MissionInfo.DailyStampGet = true;
        // A stamp taken with an ad counts twice: 5 becomes 7 instead of 6.
        AddTo(DataManager::MissionInfo.StampMissionCount, isAd ? 2 : 1);
    });
    return trade.Make();
}

PlayDataResult LobbyPlayDataProc::TowerObjectCompleteReward(const RewardAmounts<RewardType>& rewards,
                                                            std::function<void()> markTaken) {
    Trade trade(LOBBY::COMPLETE_TOWER_OBJECT);
    trade.Write(std::move(markTaken));
    // A copy, since a subscriber may change the caller's.
    for (const auto& [type, amount] : RewardAmounts(rewards)) {
        // Each kind is given with its own code, so that its listeners hear of it besides those of
        // `COMPLETE_TOWER_OBJECT`.
        if (const GoodsKind* kind = FindGoodsKind(type)) trade.Give(type, amount, kind->rewardCode);
    }
    return trade.Make();
}

} // namespace KVRT
