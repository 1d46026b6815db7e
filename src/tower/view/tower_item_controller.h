#pragma once

#include <vector>

#include "core/app/common_behaviour.h"

namespace KVRT {

class AppearDisappearMoveObject;
class TowerUI;

// TODO(tower view): the lobby's picture of the tower. So far it only brings in the scenery that stands in the floors'
// place: there is no instance to ask, and no floor is complete.
class TowerItemController : public CommonBehaviour {
public:
    static Ref<TowerItemController> Instance() { return {}; }
    bool IsBatchCompleteTower(int towerIndex, int floorIndex) const { return false; }
    void RefreshTowers() {}

    // Ends once the intro has; after a song there is none.
    Routine LoadSAsyncTowerData(Action<> InitializedComplete, Action<> scrollComplete);
    void AppearTopUI();

    Ref<TowerUI> _towerUI;
    Ref<Node> _mainRt;
    std::vector<Ref<AppearDisappearMoveObject>> _uiGroups;

private:
    Routine PlayIntro();

    bool _isFlightOver = false;
};

} // namespace KVRT
