/*
 * Maps progress to eased progress, either through a table of tweeny functions indexed by Ease or
 * through a hand-keyed Curve whose keys are blended by value and slope.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include <tweeny/easing.h>

namespace engine {
namespace {

using Function = float (*)(float);

template <class... Easings>
constexpr std::array<Function, sizeof...(Easings)> TableOf() {
    return {[](float t) { return Easings::run(t, 0.f, 1.f); }...};
}

// In the order of `Ease`.
using E = tweeny::easing;
constexpr auto kFunctions =
    TableOf<E::linearEasing, E::sinusoidalInEasing, E::sinusoidalOutEasing, E::sinusoidalInOutEasing,
            E::quadraticInEasing, E::quadraticOutEasing, E::quadraticInOutEasing, E::cubicInEasing, E::cubicOutEasing,
            E::cubicInOutEasing, E::quarticInEasing, E::quarticOutEasing, E::quarticInOutEasing, E::quinticInEasing,
            E::quinticOutEasing, E::quinticInOutEasing, E::exponentialInEasing, E::exponentialOutEasing,
            E::exponentialInOutEasing, E::circularInEasing, E::circularOutEasing, E::circularInOutEasing,
            E::elasticInEasing, E::elasticOutEasing, E::elasticInOutEasing, E::backInEasing, E::backOutEasing,
            E::backInOutEasing, E::bounceInEasing, E::bounceOutEasing, E::bounceInOutEasing>();
// Checks the count alone: a swapped pair would still compile, so a new ease must take the same
// place in both lists.
static_assert(kFunctions.size() == size_t(Ease::InOutBounce) + 1);

} // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0.f : 1.f;
    return kFunctions.at(size_t(ease))(t);
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return time;
    // Keys must be sorted by time. This finds the first key later than `time`, so a.time <= time <
    // b.time and the span is above 0 even where two keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& a = next[-1];
    const Key& b = *next;
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    const float u = 1 - t;
    // Slopes are per unit of time, hence the factor `span`. Between keys (0, 0) and (2, 10) with
    // level slopes, time 1 gives t = u = 0.5 and 0.25 * 2 * 10 = 5.
    return u * u * ((1 + 2 * t) * a.value + t * span * a.outSlope) +
           t * t * ((3 - 2 * t) * b.value - u * span * b.inSlope);
}

} // namespace engine
