#pragma once

#include <vector>

#include "data/tables/shop_types.h"
#include "ui/popup/popup_window.h"

namespace engine {
class Text;
}

namespace KVRT {

struct ShopCSVData;

// A pack's contents and price, with a way on to buy it.
class GenericShopPackPopup : public PopupWindow {
public:
    WIRED(_group, _bg, _priceLabel)
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/Lobby/GenericShopPackPopup.prefab";

    struct RewardLabel {
        ShopProductInfoType productType = ShopProductInfoType::None;
        Ref<Text> label;
    };

    // `onClosed` hears whether the pack was bought.
    void Open(const ShopCSVData& shopData, Action<bool> onClosed);
    void Close() { Hide(); }
    void OnClickBuy();

    Ref<Text> _priceLabel;
    std::vector<RewardLabel> _rewardLabels;

private:
    const ShopCSVData* _shopData = nullptr;
    Action<bool> _onClosed;
};

} // namespace KVRT
