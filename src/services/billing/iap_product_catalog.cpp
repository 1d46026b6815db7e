/*
 * Builds the product list for Coinlet from the Shop table, deriving each product's type from the
 * goods in its row.
 */
#include "services/billing/iap_product_catalog.h"

#include "data/csv/csv_data_manager.h"
#include "data/queries/shop_queries.h"

namespace KVRT {
namespace {

using CorvinaFramework::Coinlet::ProductType;

// A subscription among the goods decides at once, and otherwise one non-consumable is enough:
// consumable, non-consumable, consumable gives NonConsumable. Goods without data are skipped, and
// a row with none left is consumable.
ProductType TypeOf(const ShopCSVData& row) {
    ProductType type = ProductType::Consumable;
    for (const int index : row.ProductInfos) {
        const auto* goods = ShopProductInfoUtility::GetShopProductInfoData(index);
        if (!goods) continue;
        if (goods->ProductType == int(ShopProductType::Subscription)) return ProductType::Subscription;
        if (goods->ProductType == int(ShopProductType::Non_Consumable)) type = ProductType::NonConsumable;
    }
    return type;
}

} // namespace

IAPProductCatalog::IAPProductCatalog() {
    CSVDataManager& tables = CSVDataManager::Instance();
    if (!tables.SHOPGROUP.IsLoaded()) tables.LoadIAPData();
    for (const ShopCSVData* row : tables.SHOPINFO) {
        if (std::ranges::count(catalogItems, row->ProductID_AOS, &Item::id) > 0) continue;
        catalogItems.push_back({row->ProductID_AOS, TypeOf(*row)});
    }
}

} // namespace KVRT
