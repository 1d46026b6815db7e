// Popups that have no template yet, so the lobby never creates them.
#pragma once

#include "core/app/common_behaviour.h"

namespace KVRT {

struct ShopCSVData;

// TODO(special chance): the offer of a look to try and to buy.
class CollectionPurchaseInducePopup : public CommonBehaviour {
public:
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/Lobby/CollectionPurchaseInducePopup.prefab";
    void Open(int recipeIndex, const ShopCSVData* shopitem, Action<bool> onClosed) { onClosed(false); }
};

// TODO(developer tools): the editor of the player's goods.
class GoodsEditPopup : public CommonBehaviour {
public:
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/Lobby/GoodsEditPopup.prefab";
};

} // namespace KVRT
