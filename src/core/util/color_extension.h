/*
 * Puts new channel values into a colour and keeps no state, so a call has no effect unless its
 * result is used.
 */
#pragma once

#include "core/namespaces.h"
#include "engine/base/math.h"

namespace KVRT {

// Each answers with a changed copy.
class ColorExtension {
public:
    static constexpr Color SetAlpha(Color color, float a) { return color.WithAlpha(a); }
    static constexpr Color SetR(Color color, float r) { return {r, color.g, color.b, color.a}; }
    static constexpr Color SetG(Color color, float g) { return {color.r, g, color.b, color.a}; }
    static constexpr Color SetB(Color color, float b) { return {color.r, color.g, b, color.a}; }
    static constexpr Color SetRGB(Color color, float r, float g, float b) { return {r, g, b, color.a}; }
    // Nothing of the given colour survives, not even its alpha: a half-transparent one comes back
    // opaque. SetRGB is the variant that keeps the alpha.
    static constexpr Color SetRGBWithAlpha1(Color, float r, float g, float b) { return {r, g, b, 1}; }
    static constexpr Color Set(Color, float r, float g, float b, float a) { return {r, g, b, a}; }
};

} // namespace KVRT
