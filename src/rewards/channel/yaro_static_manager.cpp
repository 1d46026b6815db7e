/*
 * Keeps the channel's counters in the save file and tells listeners when the vouchers change.
 * Additions and spending both go through `Lower`, which saturates the result. Neither saves by
 * itself, so callers wrap them in a trade.
 */
#include "rewards/channel/yaro_static_manager.h"

#include "data/state/saturating.h"
#include "data/state/saved_keys.h"
#include "services/config/config_records.h"

namespace KVRT {
namespace {

void Lower(const char* key, std::int64_t cost) {
    SavedKeys::SetInt(key, Saturate(std::int64_t(SavedKeys::GetInt(key)) - cost));
}

} // namespace

Ref<YaroGachaPanel> YaroStaticManager::_YaroGachaPanel;
Event<> YaroStaticManager::YaroChangeCouponEvent;
Event<> YaroStaticManager::YaroChangeGemEvent;
TowerBonusBoxConfig YaroStaticManager::YaroTowerBonusBoxConfig;

bool YaroStaticManager::HasRemovedAds() {
    return SavedKeys::HasKey(kRemoveAdsKey);
}

void YaroStaticManager::AddCount(const char* key, int amount) {
    // Adding is lowering by a negative cost: 10 held and 5 added gives 10 - (-5) = 15. The amount
    // is widened before it is negated, because the lowest int has no positive counterpart in 32
    // bits.
    Lower(key, -std::int64_t(amount));
    // Compares the text, not the pointers, so an equal key held elsewhere also raises the event.
    if (std::string_view(key) == kCouponKey) YaroChangeCouponEvent();
}

bool YaroStaticManager::YaroCheckCouponCount(int cost) {
    // A cost equal to the count held can still be paid and leaves zero.
    return SavedKeys::GetInt(kCouponKey) >= cost;
}

void YaroStaticManager::YaroCostCouponCount(int cost) {
    if (!YaroCheckCouponCount(cost)) return;
    Lower(kCouponKey, cost);
    YaroChangeCouponEvent();
}

bool YaroStaticManager::YaroCheckSkinChipCount(int cost) {
    return SavedKeys::GetInt(kSkinChipKey) >= cost;
}

void YaroStaticManager::YaroCostSkinChipCount(int cost) {
    if (!YaroCheckSkinChipCount(cost)) return;
    Lower(kSkinChipKey, cost);
}

const TowerBonusBoxConfig& YaroStaticManager::YaroGetTowerBonusBoxConfig() {
    // The first call sets the flag and fills the table; later calls return the same static object,
    // so the reference stays valid.
    if (std::exchange(BonusBoxConfigInit, true)) return YaroTowerBonusBoxConfig;
    YaroTowerBonusBoxConfig = {
        .towerNumber = 1,
        .bonusBoxPerMusic = 24,
        .giftConfigs = {{.requiredBoxes = 20, .rewardCoin = 5, .rewardGems = 1, .rewardScissor = 1},
                        {.requiredBoxes = 25, .rewardPaper = 1, .rewardPen = 1, .rewardInk = 1}},
    };
    return YaroTowerBonusBoxConfig;
}

} // namespace KVRT
