/*
 * Samples colour keys and alpha keys separately, then joins the two results.
 */
#include "engine/canvas/color_gradient.h"

namespace engine {

namespace {

template <class Key, class Value>
Value Sample(const std::vector<Key>& keys, Value Key::*value, float time, Value fallback) {
    if (keys.empty()) return fallback;
    // Strictly later, so of several keys at one time the last counts, and the two blended keys
    // never share a time. Keys at 0 and 1 blend a quarter of the way at 0.25.
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return keys.front().*value;
    if (next == keys.end()) return keys.back().*value;
    const Key &from = next[-1], &to = *next;
    return Lerp(from.*value, to.*value, InverseLerp(from.time, to.time, time));
}

} // namespace

Color ColorGradient::Evaluate(float time) const {
    return Sample(colorKeys, &ColorKey::color, time, Color::White())
        .WithAlpha(Sample(alphaKeys, &AlphaKey::alpha, time, 1.f));
}

} // namespace engine
