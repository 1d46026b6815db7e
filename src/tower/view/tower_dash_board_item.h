#pragma once

#include "core/app/common_behaviour.h"

namespace KVRT {

// TODO(tower view): the overview of all floors. It has no template yet.
class TowerDashBoardItem : public CommonBehaviour {
public:
    void OpenPop() {}
    void CloseCustomPopUp(bool isEvent) {}
};

} // namespace KVRT
