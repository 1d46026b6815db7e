#pragma once

#include "core/app/common_behaviour.h"
#include "services/billing/billing_manager.h"

namespace KVRT {

// TODO(shop): one shop item's popup. No layout builds it yet, and nothing is bought.
class ShopItemPopup : public CommonBehaviour {
public:
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/UI/ShopItemPopup.prefab";
    void Open(int shopIndex, int musicIndex, int collectionIndex, ShopSource source, Action<bool> onComplte) {
        onComplte(false);
    }
};

} // namespace KVRT
