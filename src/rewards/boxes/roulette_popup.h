#pragma once

#include "core/app/common_behaviour.h"

namespace KVRT {

// TODO(roulette): the prize wheel. Until it exists none is created.
class RoulettePopup : public CommonBehaviour {
public:
    enum class OpenType { LobbyHome };

    static Ref<RoulettePopup> CreatePopup() { return {}; }
    void OpenPop(OpenType type) {}
};

} // namespace KVRT
