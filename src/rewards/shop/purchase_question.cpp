/*
 * Builds the text of the purchase question from the row's name, its goods when it has two or more,
 * and a price already worded by the caller.
 */
#include "rewards/shop/purchase_question.h"

#include <fmt/format.h>

#include "data/play_data/goods.h"
#include "data/queries/language_utility.h"
#include "data/queries/shop_queries.h"
#include "rewards/shop/channel_packs.h"

namespace KVRT {

std::string PurchaseQuestion(const ShopCSVData& row, std::string_view price) {
    // The name of a channel pack takes precedence over the row's own.
    const ChannelPack* pack = FindChannelPack(row.ItemCodeName);
    const std::string name = pack ? LanguageUtility::GetDescription(pack->name) : row.GetItemName();
    std::string details;
    // A row of one good adds no list, so its details are the price alone; two known goods give two
    // lines, then the price.
    if (row.ProductInfos.size() >= 2) {
        for (const int index : row.ProductInfos) {
            const ShopProductInfoCSVData* product = ShopProductInfoUtility::GetShopProductInfoData(index);
            if (!product) continue;
            details += LanguageUtility::GetDescription(product->ItemName);
            // A look's value is its recipe, not an amount.
            if (FindGoodsKind(ShopProductInfoType(product->ProductInfoType)))
                details += fmt::format(" x{}", product->Value);
            details += '\n';
        }
    }
    details += price;
    return LanguageUtility::GetDescriptionFormat("SHOP_PURCHASE_ITEM_MSG", name, details);
}

} // namespace KVRT
