/*
 * Looks up an item's display text with `ItemCodeName` as the key.
 */
#include "data/tables/shop_records.h"

#include "data/queries/language_utility.h"

namespace KVRT {

std::string ShopCSVData::GetItemName() const {
    return LanguageUtility::GetDescription(ItemCodeName);
}

} // namespace KVRT
