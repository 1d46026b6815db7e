/*
 * Finds shop items, groups and products in their tables, and loads and keeps the shop's icons. The
 * lookups are static and work on the shared tables, while the atlas, the sprites by number and the
 * list of store ids live in the single ShopInfoUtility instance. Icons come out of the atlas, so
 * LoadShopAtlas has to finish before the sprite getters can return anything. Offer pictures take a
 * separate path and are loaded one by one for the current language.
 */
#include "data/queries/shop_queries.h"

#include <boost/describe/enum_to_string.hpp>

#include "core/assets/addressable_loader.h"
#include "data/csv/parse_utility.h"
#include "data/options/option_data_manager.h"
#include "data/queries/query_support.h"
#include "engine/assets/atlas.h"
#include "services/billing/billing_manager.h"

namespace KVRTUtility {

using namespace queries;

ShopInfoUtility& ShopInfoUtility::Instance() {
    // Built on the first call; the language guarantees that this happens once even if threads race
    // for it.
    static ShopInfoUtility instance;
    return instance;
}

const Table<ShopCSVData>& ShopInfoUtility::ShopInfoTableData() {
    return Tables().SHOPINFO;
}

const ShopCSVData* ShopInfoUtility::GetShopInfoData(int number) {
    return ShopInfoTableData().ByNumber(number);
}

const ShopCSVData* ShopInfoUtility::GetShopInfoData(int index, ShopLocationType type) {
    // Index and ShopType must both match, whereas the overload with one number goes by position in
    // the table.
    return ShopInfoTableData().Find([&](const auto& row) { return row.Index == index && row.ShopType == int(type); });
}

const ShopCSVData* ShopInfoUtility::GetShopInfoData(std::string_view itemCodeName) {
    return ShopInfoTableData().Find(&ShopCSVData::ItemCodeName, itemCodeName);
}

const ShopCSVData* ShopInfoUtility::GetShopInfoDatabyProductID(std::string_view productId) {
    return ShopInfoTableData().Find(
        [&](const auto& row) { return ParseUtility::EqualsIgnoringCase(row.GetProductID(), productId); });
}

const ShopCSVData* ShopInfoUtility::GetShopInfoDatabyProductInfo(int packageIndex, int productIndex) {
    return ShopInfoTableData().Find([&](const auto& row) {
        // Without the first test the package could be returned as the single item for its own
        // product, and OwnsPartOf would then take buying the package for buying the look.
        return row.Index != packageIndex && std::ranges::count(row.ProductInfos, productIndex) > 0;
    });
}

const ShopCSVData* ShopInfoUtility::GetFreeItem() {
    return ShopInfoTableData().Find(&ShopCSVData::PurchaseType, ShopPurchaseType::Free);
}

const ShopCSVData* ShopInfoUtility::GetLinkItem(int shopIndex) {
    // Follows the link backwards: the result is the row that points at shopIndex, not the row that
    // shopIndex points to.
    return ShopInfoTableData().Find(&ShopCSVData::LinkPurchaseIndex, shopIndex);
}

bool ShopInfoUtility::HaveADFreeItem() {
    const auto* row = GetShopInfoData("SHOP_AD_FREE");
    // While billing is unavailable the answer is false even for a player who owns the item, so
    // false does not prove that it was not bought.
    return row && BillingManager::Instance().IsAvailable() &&
           BillingManager::Instance().IsProductPurchased(row->ItemCodeName);
}

std::vector<std::string> ShopInfoUtility::GetProductListArray() {
    // Returns before the cache is touched; otherwise a call ahead of the table's loading would
    // store an empty list for good.
    if (!ShopInfoTableData().IsLoaded()) return {};
    // The optional tells "not built yet" from "built and empty". Once built, the list does not
    // follow later changes of the table.
    if (!_productIds) {
        _productIds.emplace();
        for (const auto* row : ShopInfoTableData().Where(&ShopCSVData::ShopType, ShopLocationType::RubyShop)) {
            // Ruby shop rows with another purchase type, such as free ones, have no place in the
            // list of store ids.
            if (row->PurchaseType == int(ShopPurchaseType::Cash)) _productIds->push_back(row->GetProductID());
        }
    }
    return *_productIds;
}

void ShopInfoUtility::CheckEnumList() {
    constexpr auto kPrefix = "ShopInfo RemoveAt : ";
    auto& table = Tables().SHOPINFO;
    DropUnknown<ShopPurchaseType>(table, &ShopCSVData::PurchaseType, kPrefix);
    DropUnknown<ShopLocationType>(table, &ShopCSVData::ShopType, kPrefix);
    DropUnknown<ShopSlotSize>(table, &ShopCSVData::SlotSize, kPrefix);
    DropUnknown<ShopPopUpType>(table, &ShopCSVData::ShowPopUpType, kPrefix);
}

Routine ShopInfoUtility::LoadShopAtlas(Action<> complete) {
    // A loaded atlas is reused and `complete` runs without a wait. After a failed load the pointer
    // stays null, so the next call tries again.
    if (!_shopAtlas) {
        const auto load =
            AddressableLoader::LoadAsync<Atlas>("IconAtlas/Icon_Shop", AssetFolder::Atlas, AssetGroup::LobbyScene);
        co_await load;
        _shopAtlas = load.Result<Atlas>();
    }
    if (_shopAtlas) complete();
}

std::shared_ptr<Sprite> ShopInfoUtility::GetShopItemSprite(int number) {
    // The reference points into the map, so the assignment below fills the cache itself. A null
    // sprite is not taken as an answer: a number asked for before the atlas arrived is looked up
    // again next time.
    auto& sprite = _itemSprites[number];
    if (!sprite) sprite = LoadShopItemSprite(number);
    return sprite;
}

std::shared_ptr<Sprite> ShopInfoUtility::LoadShopItemSprite(int number) const {
    return LoadShopItemSprite(ValueOf(GetShopInfoData(number), &ShopCSVData::ItemFileName));
}

std::shared_ptr<Sprite> ShopInfoUtility::LoadShopItemSprite(std::string_view spriteName) const {
    // Null both before the atlas is loaded and for an empty name.
    return _shopAtlas && !spriteName.empty() ? _shopAtlas->Find(spriteName) : nullptr;
}

void ShopInfoUtility::GetShopInduceSprite(int number, Action<std::shared_ptr<Sprite>> complete) {
    const auto* row = GetShopInfoData(number);
    // The text "0" in PopUpFileName marks a row without a picture.
    if (!row || row->PopUpFileName == "0") return;

    // The enumerator's name becomes part of the asset path, so renaming a language enumerator
    // changes which file is loaded. "English" stands in for a value that has no described
    // enumerator.
    const char* language = boost::describe::enum_to_string(OptionDataManager::Instance().LanguageType(), "English");
    const std::string path = fmt::format("ShopPopImg/{}_{}", row->PopUpFileName, language);
    // The callback is captured by copy because the load can finish after this function has
    // returned.
    AddressableLoader::LoadAsync<Sprite>(path, AssetFolder::Texture, AssetGroup::LobbyScene)
        .OnDone([complete](const AssetLoad& load) { complete(load.Result<Sprite>()); });
}

const Table<ShopGroupCSVData>& ShopGroupInfoUtility::ShopGroupInfoTableData() {
    return Tables().SHOPGROUP;
}

const ShopGroupCSVData* ShopGroupInfoUtility::GetShopGroupInfoData(int number) {
    constexpr int kFirstShownGroup = 3;
    // Numbers 1 and 2 answer null here, but the overload by type has no such filter and can return
    // those groups.
    return number >= kFirstShownGroup ? ShopGroupInfoTableData().ByNumber(number) : nullptr;
}

const ShopGroupCSVData* ShopGroupInfoUtility::GetShopGroupInfoData(ShopLocationType type) {
    return ShopGroupInfoTableData().Find(&ShopGroupCSVData::ShopType, type);
}

void ShopGroupInfoUtility::CheckEnumList() {
    DropUnknown<ShopLocationType>(Tables().SHOPGROUP, &ShopGroupCSVData::ShopType, "ShopGroupInfo RemoveAt : ");
}

const Table<ShopProductInfoCSVData>& ShopProductInfoUtility::ShopProductTableData() {
    return Tables().SHOPPRODUCTONFO;
}

ShopProductInfoCSVData* ShopProductInfoUtility::GetShopProductInfoData(int index) {
    // The lookup yields a const row; Edit turns it into the pointer that callers may write
    // through. The change lands in the shared table, so other readers see it too.
    return Tables().SHOPPRODUCTONFO.Edit(ByIndex(ShopProductTableData(), index));
}

void ShopProductInfoUtility::CheckEnumList() {
    constexpr auto kPrefix = "ShopProductInfo RemoveAt : ";
    DropUnknown<ShopProductInfoType>(Tables().SHOPPRODUCTONFO, &ShopProductInfoCSVData::ProductInfoType, kPrefix);
    DropUnknown<ShopProductType>(Tables().SHOPPRODUCTONFO, &ShopProductInfoCSVData::ProductType, kPrefix);
}

} // namespace KVRTUtility
