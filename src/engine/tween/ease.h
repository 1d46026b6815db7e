#pragma once

#include <vector>

#include <boost/describe/enum.hpp>

namespace engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on
// Content names an ease as it is spelt here.
BOOST_DESCRIBE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
                    InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc,
                    OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce,
                    OutBounce, InOutBounce)

// Exactly 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

// A hand-keyed curve: a cubic between each two keys, level beyond the ends. With no keys it is the line y = x.
struct Curve {
    struct Key {
        float time, value, inSlope = 0, outSlope = 0;
    };

    float Evaluate(float time) const;

    std::vector<Key> keys;
};

} // namespace engine
