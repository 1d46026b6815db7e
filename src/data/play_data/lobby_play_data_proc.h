#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "data/play_data/base_play_data.h"
#include "data/play_data/material_pop_info.h"
#include "data/play_data/reward_amounts.h"
#include "data/tables/reward_type.h"
#include "data/tables/tower_types.h"

namespace KVRT {

struct BonusBoxInfo;
struct LuckyBoxInfo;
struct RewardBoxInfo;
struct ShopCSVData;

// Every change that the lobby makes to the player's state. An operation saves unless its group says otherwise, and
// one that is refused changes and broadcasts nothing.
class LobbyPlayDataProc : public BasePlayData {
public:
    LobbyPlayDataProc() : BasePlayData(MAJOR::LOBBY) {}

    PlayDataResult PlayGameUseGold(int value);
    PlayDataResult CreateTowerGetGold(int getGold);
    PlayDataResult LobbyDoubleGold(int getGold);
    PlayDataResult LobbyTicketBonus(int value);

    // Tower spends, each a whole trade: a price above the balance is refused (-10, -20 or -1) and changes nothing.
    // A screen that builds what is paid for names that in its own `Trade` instead.
    PlayDataResult CreateTowerUseGold(int value);
    PlayDataResult CreateUseTicket(int value);
    PlayDataResult ImmeateUseRuby(int value);
    PlayDataResult SwapUseRuby(int value);

    // Song access.
    PlayDataResult UnlockSpecialMusic(int musicIndex);
    // A play paid with a video; in the channel edition `rubies` stand for it, taken with the play or not at all.
    PlayDataResult SecretBoxAdsPlay(int musicIndex, int rubies = 0);
    PlayDataResult HighlightAdPlay(int musicIndex, int rubies = 0);
    PlayDataResult UpdateMusicIsLike(int musicIndex, bool isLike);

    // Announcements: no change and no save.
    PlayDataResult ChangeNetworkState(bool state);
    PlayDataResult ChangeLanguage() { return PlayDataResultProcess(LOBBY::CHANGE_LANGUAGE); }
    PlayDataResult UpdataDataSyncOption() { return PlayDataResultProcess(LOBBY::CHANGE_DATA_SYNC_OPTION); }
    PlayDataResult ChangeOffLineData(bool isChange);
    PlayDataResult RouletteReward() { return PlayDataResultProcess(LOBBY::ROULETTE_STATE_REWARD); }
    PlayDataResult UpdateStore() { return PlayDataResultProcess(LOBBY::UPDATE_STORE); }
    PlayDataResult DailyMissionClear() { return PlayDataResultProcess(LOBBY::DAILY_MISSION_CLEAR); }
    int SupportMaterialdBox() { return 1; }

    // Rewards.
    PlayDataResult AdFreeRuby();
    PlayDataResult LobbyRewardRuby();
    PlayDataResult ShareReward();
    // `keys`: the gold keys that pay for the box, taken with its goods or not at all.
    PlayDataResult LobbyBonusBoxOpen(const BonusBoxInfo* boxInfo, int keys = 0);
    PlayDataResult LobbyLuckyBoxOpen(const LuckyBoxInfo* boxInfo, bool isNotification);
    PlayDataResult LobbyRewardBoxOpen(const RewardBoxInfo* boxInfo);
    // The day's stamp, saved with the flag that it was taken.
    PlayDataResult DailyStampGet(bool isAd);
    // A finished object's rewards, saved together with `markTaken`, which records them as taken.
    PlayDataResult TowerObjectCompleteReward(const RewardAmounts<RewardType>& rewards,
                                             std::function<void()> markTaken = {});

    // Rewards whose caller saves, once it has marked them taken.
    PlayDataResult GetDailyReward(int value, LOBBY protocol);
    // The code that `GetDailyReward` grants a kind by; 0 for a kind that the daily reward never gives.
    static LOBBY DailyRewardCode(RewardType kind);
    PlayDataResult MissionReward(RewardType rewardType, int value);
    PlayDataResult StampMissionReward(CollectionType recipeType, int value);

    // The shop. Its screens have checked ruby and voucher prices.
    PlayDataResult ChargeRuby(const ShopCSVData& product);
    PlayDataResult ChargeGold(const ShopCSVData& product);
    PlayDataResult BuyCollectionItem(const ShopCSVData& product, bool isRestore = false);
    PlayDataResult BuySepcialItem(const ShopCSVData& product, bool isRestore = false);
    PlayDataResult BuyPackageItem(const ShopCSVData& product, bool isRestore = false);
    PlayDataResult BuyRecommendedItem(const ShopCSVData& product, bool isRestore = false);

    // Crafting costs. The caller saves, together with what was crafted; `CraftUseRubyMaterial` is one trade with
    // `crafted`, the record of what its price makes.
    PlayDataResult CraftUseRuby(int value);
    PlayDataResult CraftUseRubyMaterial(int value, std::span<const MaterialPopInfo> materials,
                                        std::function<void()> crafted = {});
    PlayDataResult CraftUseMaterial(const std::vector<MaterialPopInfo>* materials);

    // Grants of the channel edition.
    PlayDataResult YaroAddTicket(int count);
    PlayDataResult YaroAddBoxKey(int count);
    PlayDataResult YaroChargeRuby(int count);
    PlayDataResult YaroChargeMaterial(int code, int count);
    PlayDataResult YaroChargeGold(int count);
};

} // namespace KVRT
