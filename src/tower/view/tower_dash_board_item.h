#pragma once

#include "core/app/common_behaviour.h"

namespace KVRT {

// TODO(tower view): the overview of all floors. It has no template yet.
class TowerDashBoardItem : public CommonBehaviour {
public:
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/Lobby/TowerDashBoardItem.prefab";
    void OpenPop() {}
    void CloseCustomPopUp(bool isEvent) {}
};

} // namespace KVRT
