#pragma once

#include <string>
#include <string_view>

#include "data/state/record_list.h"
#include "data/tables/shop_types.h"

namespace KVRT::GameData {

struct ShopInfo {
    std::string ProdcutID;
    int PurchaseCount = 0;
};

class ShopInfoData : public RecordList<ShopInfo, &ShopInfo::ProdcutID> {
public:
    const std::deque<ShopInfo>& ShopInfoList() const { return _records; }

    ShopInfo* GetShopInfo(std::string_view productID) { return Find(productID); }
    ShopInfo& GetOrAddShopInfo(std::string_view productID) { return FindOrAppend(productID); }
    void SetShopInfo(std::string_view productID, int count) { FindOrAppend(productID).PurchaseCount = count; }
    // -1 without a record.
    int GetPurchaseCount(std::string_view productID) const;
    // Whether anything was bought that a restore would grant again.
    bool IsRestore() const;
};

struct ShopInduceInfo {
    int ShopIndex = 0;
    std::string ShowTime;
};

// The last pack that the shop offer showed in each category; -1 before the first.
struct ShopInduceInfoData {
    int LastCoinPackIndex = -1;
    int LastThemePackIndex = -1;

    void Set(ShopPopupCategory category, int value);
    void Load(int lastCoinPack, int lastThemePack) { *this = {lastCoinPack, lastThemePack}; }
};

} // namespace KVRT::GameData
