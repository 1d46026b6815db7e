// What an opened box holds. The box popup fills these and the lobby's play-data handler grants them.
#pragma once

#include <vector>

#include "data/play_data/reward_amounts.h"
#include "data/tables/reward_type.h"
#include "data/tables/shop_types.h"

namespace KVRT::Config {
struct BonusBoxGiftConfig;
}

namespace KVRT {

template <class Kind>
struct BoxTally {
    bool isActive = false;
    RewardAmounts<Kind> totalRewardGroups;

    int GetTotalReward(Kind kind) const { return totalRewardGroups.Get(kind); }
    // Only of a kind that the box holds already.
    void SetTotalReward(Kind kind, int value) {
        if (totalRewardGroups.Contains(kind)) totalRewardGroups.Set(kind, value);
    }
};

struct BonusBoxInfo : BoxTally<RewardType> {
    // Without a gift it is empty and inactive.
    explicit BonusBoxInfo(const BonusBoxGiftConfig* gift = nullptr);

    // Of any kind.
    void SetTotalReward(RewardType kind, int value) { totalRewardGroups.Set(kind, value); }

    bool isAdReward = false; // doubles the currencies
};

struct LuckyBoxInfo : BoxTally<ShopProductInfoType> {
    void AddLuckyBox(int productIndex);

    int boxType = 0;
    std::vector<int> boxList; // product-info indexes
};

struct RewardBoxInfo : BoxTally<RewardType> {
    void AddBox(RewardType kind, int value) { totalRewardGroups.Add(kind, value); }

    bool isAdReward = false;
    int boxType = 0;
};

// No road of this game opens a material box; its tally is kept for the records that name it.
struct MaterialBoxInfo : BoxTally<int> {
    bool isAdReward = false;
    int boxType = 0;
    std::vector<int> boxList;
};

} // namespace KVRT
