// What has to be drawn again when a frame's draw list follows another's.
#pragma once

#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

struct Damage {
    bool whole = false;
    std::vector<Rect> areas; // in window pixels, y down; only when not whole

    bool IsNone() const { return !whole && areas.empty(); }
};

// The places where `now` draws anything other than `before` did, on a screen of `size` window pixels: rectangles that
// do not overlap, or the whole screen once the background differs or the changes cover more than the share `wholeFrom`
// of it. Each mesh is
// compared with its own in the other list: a triangle that moved or changed counts where it was and where it is, a
// mesh that came, went or changed its place in the drawing order counts whole, and so does one whose texture has new
// pixels since it was last drawn. What opaque pictures drawn later hide in both frames does not count.
Damage FindDamage(const DrawList& before, const DrawList& now, Vec2 size, float wholeFrom = 0.6f);

} // namespace engine
