#pragma once

#include <string_view>

#include "core/namespaces.h"
#include "engine/skeleton/animator.h"

namespace KVRT {

class AnimatorExtensions {
public:
    // An animator has only the layer 0.
    static bool IsCurrentState(Ref<Animator> animator, int layerIndex, std::string_view stateName) {
        return animator && layerIndex == 0 && animator->CurrentState() == stateName;
    }
};

} // namespace KVRT
