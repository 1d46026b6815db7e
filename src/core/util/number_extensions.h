#pragma once

#include <cmath>

#include "core/namespaces.h"

namespace KVRT {

class NumberExtensions {
public:
    // `to`, or the same direction a turn below or above, whichever is nearest to `from`.
    static float closestRot(float from, float to) {
        const float below = to - 360, above = to + 360;
        const auto nearer = [from](float a, float b) { return std::abs(a - from) < std::abs(b - from); };
        if (nearer(to, below) && nearer(to, above)) return to;
        return nearer(below, above) ? below : above;
    }
};

} // namespace KVRT
