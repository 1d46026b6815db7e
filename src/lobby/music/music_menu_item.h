#pragma once

#include "core/app/common_behaviour.h"

namespace KVRT {

// The song popup. The lobby creates it from the template "Lobby/MusicMenuItem".
class MusicMenuItem : public CommonBehaviour {
public:
    void OpenPop();
};

} // namespace KVRT
