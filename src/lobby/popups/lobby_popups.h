// Popups that have no template yet, so the lobby never creates them.
#pragma once

#include "core/app/common_behaviour.h"

namespace KVRT {

struct ShopCSVData;

// TODO(developer tools): the editor of the player's goods.
class GoodsEditPopup : public CommonBehaviour {
public:
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/Lobby/GoodsEditPopup.prefab";
};

} // namespace KVRT
