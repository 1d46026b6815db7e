#pragma once

#include "core/app/common_behaviour.h"

namespace KVRT {

// TODO(missions): the marble board. No layout places one yet, so the pager never turns to its page.
class MarbleMissionController : public CommonBehaviour {
public:
    void InitMarbleBoard() {}
    void SetDiceSpot() {}
};

} // namespace KVRT
