// The two ways in which goods cross the screen. An icon and its trail use the same one, and so keep together.
#pragma once

#include "core/tasks/common_utility.h"
#include "engine/tween/tween.h"

namespace KVRT {

inline Tween CurveFlight(Node& node, Vec3 from, Vec3 control, Vec3 to, float seconds) {
    const auto place = [=](Node& flyer, float t) {
        flyer.SetPosition(CommonUtility::BezierCurve(t, from, control, to));
    };
    return Tween::Value(0, 1, seconds, Bind(node, place)).Ease(Ease::OutQuad);
}

inline Tween HopFlight(Node& node, Vec3 to, float seconds) {
    constexpr float kHeight = 1;
    return Tween::Jump(node, to, kHeight, 1, seconds).Ease(Ease::OutQuad);
}

} // namespace KVRT
