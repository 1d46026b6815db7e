#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/skeleton/pose.h"
#include "engine/tween/ease.h"
#include "skeleton/step.h"

namespace skeleton {

// A motion that any skeleton can use by name. docs/content.md lists them all.
struct SharedMotion {
    struct Parameter {
        std::string_view name;
        float fallback;
    };
    struct Moment {
        float t, eased;              // the progress, 0 to 1
        std::array<float, 5> values; // of the parameters, in their order
        float share;                 // where this copy stands among the part's copies: 0 up to 1
    };

    std::string_view name;
    std::optional<float> duration; // nothing for a cycle, which fills its animation
    engine::Ease ease;
    std::vector<Parameter> parameters;
    void (*shape)(engine::PartPose&, const Moment&);
};

// Null when there is none of that name.
const SharedMotion* FindSharedMotion(std::string_view name);

} // namespace skeleton
