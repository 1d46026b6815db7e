#pragma once

#include <vector>

#include "engine/base/math.h"

namespace engine {

// Colours along 0..1, blended between keys and constant beyond them. Keys are in order of time.
struct ColorGradient {
    struct ColorKey {
        Color color; // its alpha is not used
        float time;
        bool operator==(const ColorKey&) const = default;
    };
    struct AlphaKey {
        float alpha;
        float time;
        bool operator==(const AlphaKey&) const = default;
    };

    // From one colour to the other, alpha included.
    static ColorGradient Between(Color from, Color to) { return {{{from, 0}, {to, 1}}, {{from.a, 0}, {to.a, 1}}}; }

    // White without colour keys, opaque without alpha keys.
    Color Evaluate(float time) const;
    bool operator==(const ColorGradient&) const = default;

    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;
};

} // namespace engine
