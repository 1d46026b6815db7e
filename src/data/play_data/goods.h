// How the lobby's operations hand over goods, whichever table names them.
#pragma once

#include <string_view>

#include "data/play_data/protocol.h"
#include "data/tables/reward_type.h"
#include "data/tables/shop_records.h"
#include "data/tables/shop_types.h"

namespace KVRT {

// One kind of goods: its two table codes, and what is broadcast when it comes as a reward and when it is bought.
struct GoodsKind {
    RewardType reward;
    ShopProductInfoType product;
    LOBBY rewardCode;
    LOBBY purchaseCode;
};

// Null for what is not simply counted: recipes, VIP and so on.
const GoodsKind* FindGoodsKind(RewardType reward);
const GoodsKind* FindGoodsKind(ShopProductInfoType product);

// Adds the goods without saving, and answers whether that settles them. It does not for boost minutes while no boost
// runs: those are stored, the player is asked whether to start them, and the answer saves and broadcasts `code`.
bool GrantGoods(RewardType kind, int amount, LOBBY code);

// What an item sells first; null when there is no such item or product.
const ShopProductInfoCSVData* FirstProductOf(const ShopCSVData* item);

void ShowToast(std::string_view textKey);

} // namespace KVRT
