/*
 * Fills the tallies of opened boxes, from a configured gift or from shop products picked by index.
 */
#include "rewards/boxes/box_tallies.h"

#include "data/queries/shop_queries.h"
#include "services/config/config_records.h"

namespace KVRT {

BonusBoxInfo::BonusBoxInfo(const BonusBoxGiftConfig* gift) {
    if (!gift) return;
    // Reached only with a gift, so isActive tells a real gift from a default-built tally.
    isActive = true;
    totalRewardGroups = {{RewardType::Gold, gift->rewardCoin},        {RewardType::Ruby, gift->rewardGems},
                         {RewardType::Material_1, gift->rewardPaper}, {RewardType::Material_2, gift->rewardScissor},
                         {RewardType::Material_3, gift->rewardPen},   {RewardType::Material_4, gift->rewardInk}};
}

void LuckyBoxInfo::AddLuckyBox(int productIndex) {
    // The index is listed even when the shop table has no such product; only the totals then stay
    // unchanged.
    boxList.push_back(productIndex);
    if (const ShopProductInfoCSVData* product = ShopProductInfoUtility::GetShopProductInfoData(productIndex)) {
        totalRewardGroups.Add(ShopProductInfoType(product->ProductInfoType), product->Value);
    }
}

} // namespace KVRT
