#pragma once

#include "core/app/common_behaviour.h"

namespace KVRT {

// TODO(channel): the share panel. It has no template yet.
class YaroDeraziSharePanel : public CommonBehaviour {
public:
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/Lobby/YaroDeraziSharePanel.prefab";
};

} // namespace KVRT
