#pragma once

#include "core/app/common_behaviour.h"

namespace KVRT {

// A button beside the tower that reads its state from the player's anew whenever it is refreshed.
class LobbySideButton : public CommonBehaviour {
public:
    virtual void Refresh() = 0;
};

} // namespace KVRT
