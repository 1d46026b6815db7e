#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/tables/shop_records.h"
#include "data/tables/table.h"
#include "engine/base/callback.h"
#include "engine/routine/routine.h"

namespace engine {
class Atlas;
class Sprite;
} // namespace engine

namespace KVRTUtility {

// Shop rows, their icons, and the choice of offers. A row's number is its position in the table, from 1.
class ShopInfoUtility {
public:
    static ShopInfoUtility& Instance();

    static const Table<ShopCSVData>& ShopInfoTableData();
    static const ShopCSVData* GetShopInfoData(int number);
    static const ShopCSVData* GetShopInfoData(int index, ShopLocationType type);
    static const ShopCSVData* GetShopInfoData(std::string_view itemCodeName);
    // Ignores case.
    static const ShopCSVData* GetShopInfoDatabyProductID(std::string_view productId);
    // Another item that sells one of the package's products.
    static const ShopCSVData* GetShopInfoDatabyProductInfo(int packageIndex, int productIndex);
    static const ShopCSVData* GetFreeItem();
    static const ShopCSVData* GetLinkItem(int shopIndex);
    static bool HaveADFreeItem();
    // The store ids of the ruby packs.
    std::vector<std::string> GetProductListArray();
    static void CheckEnumList();

    const std::shared_ptr<Atlas>& ShopAtlas() const { return _shopAtlas; }
    // `complete` is not called when the atlas cannot be loaded.
    Routine LoadShopAtlas(Action<> complete);
    // Cached by number once found.
    std::shared_ptr<Sprite> GetShopItemSprite(int number);
    std::shared_ptr<Sprite> LoadShopItemSprite(int number) const;
    std::shared_ptr<Sprite> LoadShopItemSprite(std::string_view spriteName) const;
    void ClearShopItemSprites() { _itemSprites.clear(); }
    // The offer's picture in the player's language. `complete` is not called for a row without one.
    static void GetShopInduceSprite(int number, Action<std::shared_ptr<Sprite>> complete);

    // The pack offer to show now, if any.
    static const ShopCSVData* GetShopInduceData();
    static const ShopCSVData* GetShopInduceDataByType(ShopPopUpType) { return GetShopInduceData(); }
    // The offer list that holds the row and its position there; (Coin, 0) when none does.
    static std::pair<ShopPopupCategory, int> GetShopPopSaveData(const ShopCSVData* row);
    // Whether the collection offer should show, and if so with which item, for which recipe.
    static bool VaildCollectionInduce(const ShopCSVData*& item, int& recipeIdx);

private:
    std::shared_ptr<Atlas> _shopAtlas;
    std::map<int, std::shared_ptr<Sprite>> _itemSprites;
    std::optional<std::vector<std::string>> _productIds;
};

class ShopGroupInfoUtility {
public:
    static const Table<ShopGroupCSVData>& ShopGroupInfoTableData();
    // By position, from 1. The first two groups are not shown and answer null.
    static const ShopGroupCSVData* GetShopGroupInfoData(int number);
    static const ShopGroupCSVData* GetShopGroupInfoData(ShopLocationType type);
    static void CheckEnumList();
};

class ShopProductInfoUtility {
public:
    static const Table<ShopProductInfoCSVData>& ShopProductTableData();
    // Not const: the remote configuration may change an amount.
    static ShopProductInfoCSVData* GetShopProductInfoData(int index);
    static void CheckEnumList();
};

} // namespace KVRTUtility
