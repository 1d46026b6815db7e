#pragma once

#include <optional>

#include "core/namespaces.h"
#include "engine/canvas/align.h"
#include "engine/scene/node.h"

namespace KVRT::kit {

// Where a node lies in its parent. x runs right and y runs up.
struct Place {
    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, position{0}, sizeDelta{0};

    // The same rectangle, turning and scaling about another point of itself.
    Place Pivoted(Align about) const;
    void ApplyTo(Node& node) const;
};

// Its centre at `offset` from the parent's centre, or from one of the parent's corners or sides.
Place At(Vec2 offset, Vec2 size = {0, 0});
Place At(Align from, Vec2 offset, Vec2 size = {0, 0});
// The whole parent, less margins.
Place Fill(float margin = 0);
Place Fill(float left, float top, float right, float bottom);
// As wide as the parent less margins, `gap` below its top, above its bottom, or with its centre `y` above the middle.
Place TopBand(float gap, float height, float left = 0, std::optional<float> right = {});
Place BottomBand(float gap, float height, float left = 0, std::optional<float> right = {});
Place MiddleBand(float y, float height, float left = 0, std::optional<float> right = {});

} // namespace KVRT::kit
