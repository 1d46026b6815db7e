#pragma once

#include "engine/base/math.h"

namespace engine {

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The share of the spare room that lies left of and above what is aligned.
inline Vec2 LeadingShare(Align align) {
    return Vec2(int(align) % 3, int(align) / 3) / 2.f;
}

} // namespace engine
