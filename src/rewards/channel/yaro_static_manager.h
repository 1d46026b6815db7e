#pragma once

#include "core/namespaces.h"
#include "engine/base/callback.h"

namespace KVRT::Config {
struct TowerBonusBoxConfig;
}

namespace KVRT {

class YaroGachaPanel;

// The channel edition's vouchers and skin chips. They live in the save file, with the goods they pay for.
class YaroStaticManager {
public:
    static constexpr const char* kCouponKey = "YaroCouponCount";
    static constexpr const char* kSkinChipKey = "YaroUncommonSkinChipCount";
    static constexpr const char* kFragmentKey = "YaroFreeAdFragmentCount";
    static constexpr const char* kRemoveAdsKey = "YaroRemoveAds";
    static constexpr const char* kTenDrawCountKey = "YaroTenGachaCount";

    // While "YaroRemoveAds" is stored, the channel's rewarded videos are skipped and their rewards given at once.
    static bool HasRemovedAds();
    // Adds to a stored counter, as a step of the trade that grants or spends it (which saves); vouchers also tell
    // `YaroChangeCouponEvent`.
    static void AddCount(const char* key, int amount);

    static Ref<YaroGachaPanel> _YaroGachaPanel;
    static Event<> YaroChangeCouponEvent;
    static Event<> YaroChangeGemEvent; // after a continue was paid with rubies

    // Spending more than is held does nothing. Spending is a step of a trade (`Currency::Voucher`,
    // `Currency::SkinChip`), which saves.
    static bool YaroCheckCouponCount(int cost);
    static void YaroCostCouponCount(int cost);
    static bool YaroCheckSkinChipCount(int cost);
    static void YaroCostSkinChipCount(int cost);

    // The gifts to use while there is no remote configuration.
    static const TowerBonusBoxConfig& YaroGetTowerBonusBoxConfig();

private:
    static TowerBonusBoxConfig YaroTowerBonusBoxConfig;
    static inline bool BonusBoxConfigInit = false;
};

} // namespace KVRT
