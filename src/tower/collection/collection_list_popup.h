#pragma once

#include "core/app/common_behaviour.h"
#include "lobby/scene/collection_open_type.h"

namespace KVRT {

// TODO(collection): the book of themes, note skins and objects. It has no template yet.
class CollectionListPopup : public CommonBehaviour {
public:
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/Lobby/CollectionListPopup.prefab";
    void Open(CollectionOpenType openType, int musicIndex, int recipeIndex, Action<bool> onClose, Action<> loaded) {}
};

} // namespace KVRT
