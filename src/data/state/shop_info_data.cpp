/*
 * Looks up the player's purchase records, checks them against the shop tables, and remembers the
 * pack last offered in a category.
 */
#include "data/state/shop_info_data.h"

#include <stdexcept>

#include <fmt/format.h>

#include "data/queries/shop_queries.h"

namespace KVRT::GameData {

int ShopInfoData::GetPurchaseCount(std::string_view productID) const {
    const ShopInfo* purchase = Find(productID);
    // A record may hold a count of 0, so -1 keeps "no record" apart from it.
    return purchase ? purchase->PurchaseCount : -1;
}

bool ShopInfoData::IsRestore() const {
    const auto isKept = [](int productIndex) {
        const ShopProductInfoCSVData* product = ShopProductInfoUtility::GetShopProductInfoData(productIndex);
        return product && ShopProductType(product->ProductType) == ShopProductType::Non_Consumable;
    };
    // Goes from the purchase to its shop row, then to the products in that row. A purchase whose
    // row or products are no longer in the tables is passed over.
    return std::ranges::any_of(_records, [&](const ShopInfo& purchase) {
        const ShopCSVData* item = ShopInfoUtility::GetShopInfoDatabyProductID(purchase.ProdcutID);
        return item && std::ranges::any_of(item->ProductInfos, isKept);
    });
}

void ShopInduceInfoData::Set(ShopPopupCategory category, int value) {
    switch (category) {
        case ShopPopupCategory::Coin: LastCoinPackIndex = value; return;
        case ShopPopupCategory::Theme: LastThemePackIndex = value; return;
    }
    throw std::logic_error(fmt::format("No set method for {}", int(category)));
}

} // namespace KVRT::GameData
