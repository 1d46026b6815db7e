/*
 * Component-wise vector arithmetic, with reductions to one float and conversions to other types.
 * The named setters and resets mostly build on `SetX`, `SetY` and `SetZ`, and the `ZERO` functions
 * share `Flush` and differ just in its limit. No state is kept, so calls may come in any order.
 */
#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "core/namespaces.h"
#include "engine/base/math.h"

namespace KVRT {

// Each answers with a changed copy. The templates take a `Vec2` or a `Vec3`.
class VectorExtensions {
public:
    // Components nearer to 0 than 0.001, 0.0001 and 0.00001 become 0.
    static Vec3 ZEROe3(Vec3 v) { return Flush(v, 1e-3f); }
    static Vec3 ZEROe4(Vec3 v) { return Flush(v, 1e-4f); }
    static Vec3 ZEROe5(Vec3 v) { return Flush(v, 1e-5f); }

    template <class V>
    static V SetX(V v, float x) {
        v.x = x;
        return v;
    }
    template <class V>
    static V SetY(V v, float y) {
        v.y = y;
        return v;
    }
    template <class V>
    static V SetXY(V v, float value) {
        // Goes through the two setters so that a `Vec3` keeps its z.
        return SetX(SetY(v, value), value);
    }
    static Vec3 SetZ(Vec3 v, float z) { return {v.x, v.y, z}; }
    static Vec3 SetYZ(Vec3 v, float value) { return {v.x, value, value}; }
    static Vec3 X(Vec3 v, float x) { return SetX(v, x); }
    static Vec3 Y(Vec3 v, float y) { return SetY(v, y); }
    static Vec3 Z(Vec3 v, float z) { return SetZ(v, z); }
    static Vec3 ResetX(Vec3 v) { return SetX(v, 0); }
    static Vec3 ResetY(Vec3 v) { return SetY(v, 0); }
    static Vec3 ResetZ(Vec3 v) { return SetZ(v, 0); }
    static Vec3 ResetZX(Vec3 v) { return {0, v.y, 0}; }
    // The argument's value is ignored here and in `One`.
    static Vec3 Zero(Vec3) { return Vec3{0}; }
    static Vec3 One(Vec3) { return Vec3{1}; }

    static Vec3 MultiX(Vec3 v, float factor) { return v * Vec3{factor, 1, 1}; }
    static Vec3 MultiY(Vec3 v, float factor) { return v * Vec3{1, factor, 1}; }
    static Vec3 MultiZ(Vec3 v, float factor) { return v * Vec3{1, 1, factor}; }
    static Vec3 MultiYZ(Vec3 v, float factor) { return v * Vec3{1, factor, factor}; }
    static Vec3 Multiply(Vec3 v, Vec3 other) { return v * other; }
    // A zero component in `other` gives an infinity or NaN in that component, not an exception.
    static Vec3 Divide(Vec3 v, Vec3 other) { return v / other; }
    // Takes the list by value, so the caller's points stay where they were.
    static std::vector<Vec3> Add(std::vector<Vec3> points, Vec3 offset) {
        for (Vec3& point : points) point += offset;
        return points;
    }

    static float MaxValue(Vec3 v) { return std::max({v.x, v.y, v.z}); }
    static float MinValue(Vec3 v) { return std::min({v.x, v.y, v.z}); }
    static float Average(Vec3 v) { return (v.x + v.y + v.z) * 0.33333334f; }

    static Vec2 ToVector2(Vec3 v) { return v; }
    static Vec3 ToVector3(Vec2 v) { return {v, 0}; }
    // The quaternion's constructor takes w first, while the vector holds it last.
    static glm::quat ToQuaternion(glm::vec4 v) { return {v.w, v.x, v.y, v.z}; }
    // The rotation that turns the z axis along `forward`, with y kept up.
    static glm::quat ToQuaternion(Vec3 forward) {
        // A zero vector has no direction to normalize, so it gets the identity rotation.
        if (forward == Vec3{0}) return {1, 0, 0, 0};
        // An up vector parallel to `forward` would leave the rotation undefined, so z stands in
        // for y: looking along {0, 1, 0} uses {0, 0, -1} as up.
        const bool vertical = forward.x == 0 && forward.z == 0;
        return glm::quatLookAtLH(glm::normalize(forward), vertical ? Vec3{0, 0, -forward.y} : Vec3{0, 1, 0});
    }

private:
    // With a bool mask, `mix` picks per component and blends nothing. The comparison is strict: at
    // limit 0.001, -0.0005 becomes 0, but a component equal to the limit stays.
    static Vec3 Flush(Vec3 v, float limit) { return glm::mix(v, Vec3{0}, glm::lessThan(glm::abs(v), Vec3{limit})); }
};

} // namespace KVRT
