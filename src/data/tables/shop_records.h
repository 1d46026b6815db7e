/*
 * Plain rows for the shop's tables, with their members listed through Boost.Describe so that
 * generic code can reach them by name. Codes are held as ints and get their meaning from the enums
 * named beside them. The records check nothing themselves: a field that is not filled keeps its
 * zero, false or empty default.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "data/csv/csv_column_attribute.h"
#include "data/tables/shop_types.h"

namespace KVRT {

// One item on sale.
struct ShopCSVData {
    int Index = 0;
    bool Use = false;
    bool DisableOnPXO = false;
    std::string ItemCodeName; // also the key of its name
    int ShowPopUpOrder = 0;
    int ShowPopUpType = 0; // ShopPopUpType
    int PlayInduceLink = 0;
    bool CollectionSet = false;
    std::string PopUpFileName; // "0" for none
    std::string ItemDesc;
    std::string ItemFileName;
    std::string ItemSkinName;
    std::string RateSkinName; // "0" for none
    int SlotSize = 0;         // ShopSlotSize
    int ShopType = 0;         // ShopLocationType
    std::vector<int> ProductInfos;
    int PurchaseType = 0;  // ShopPurchaseType
    int PurchaseCount = 0; // 0 for no limit
    std::string ProductID_AOS;
    std::string ProductID_iOS;
    int Price = 0;
    int LinkPurchaseIndex = 0;

    std::string GetItemName() const;
    // Answers the AOS id whatever the platform. The reference points into this record, so it must
    // not outlive it.
    const std::string& GetProductID() const { return ProductID_AOS; }

    // These strings must match the member names above; the compiler does not check them, so a
    // renamed field has to be renamed here too.
    static constexpr std::string_view Amounts[] = {"PurchaseCount", "Price"};
};
// Reflection sees just the members listed here: a field added to the struct but not to this list
// stays invisible to it. The empty parentheses mean no base classes.
BOOST_DESCRIBE_STRUCT(ShopCSVData, (),
                      (Index, Use, DisableOnPXO, ItemCodeName, ShowPopUpOrder, ShowPopUpType, PlayInduceLink,
                       CollectionSet, PopUpFileName, ItemDesc, ItemFileName, ItemSkinName, RateSkinName, SlotSize,
                       ShopType, ProductInfos, PurchaseType, PurchaseCount, ProductID_AOS, ProductID_iOS, Price,
                       LinkPurchaseIndex))

// The items of one shop page.
struct ShopGroupCSVData {
    int Index = 0;
    int ShopType = 0; // ShopLocationType
    std::vector<int> ShopIndex;
};
BOOST_DESCRIBE_STRUCT(ShopGroupCSVData, (), (Index, ShopType, ShopIndex))

// Goods that an item contains.
struct ShopProductInfoCSVData {
    int Index = 0;
    int ProductInfoType = 0; // ShopProductInfoType
    std::string ItemFileName;
    std::string ItemName;
    std::string ItemNameDesc;
    int ProductType = 0; // ShopProductType
    int Value = 0;       // a count, a duration or a recipe index

    // Changes this record alone. `Table` hands out const rows, so one of its rows has to come
    // through `Table::Edit` first.
    void UpdateValue(int value) { Value = value; }

    static constexpr CSVColumnAttribute Columns[] = {{"ProductType", "ShopProductType"}};

    static constexpr std::string_view Amounts[] = {"Value"};
};
BOOST_DESCRIBE_STRUCT(ShopProductInfoCSVData, (),
                      (Index, ProductInfoType, ItemFileName, ItemName, ItemNameDesc, ProductType, Value))

} // namespace KVRT
