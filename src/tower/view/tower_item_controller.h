#pragma once

#include "core/app/common_behaviour.h"

namespace KVRT {

class TowerUI;

// TODO(tower view): the lobby's picture of the tower. Until it exists there is no instance and no floor is complete.
class TowerItemController : public CommonBehaviour {
public:
    static Ref<TowerItemController> Instance() { return {}; }
    bool IsBatchCompleteTower(int towerIndex, int floorIndex) const { return false; }

    Ref<TowerUI> _towerUI;
};

} // namespace KVRT
