#pragma once

#include "core/app/common_behaviour.h"
#include "ui/util/global_value_utility.h"

namespace KVRT {

// TODO(missions): the daily, stamp and challenge lists. It has no template yet.
class MissionListPopup : public CommonBehaviour {
public:
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/Lobby/MissionListPopup.prefab";
    void Open() {}
    void SelectTab(MissionOpenType type) {}
};

} // namespace KVRT
