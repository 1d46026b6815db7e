#pragma once

#include "core/app/common_behaviour.h"

namespace KVRT {

// Asks whether to leave the song.
class InGameQuitPopup : public CommonBehaviour {
public:
    void Open(Action<> quit, Action<> cancel);
};

} // namespace KVRT
