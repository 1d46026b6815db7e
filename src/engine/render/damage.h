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

// The places where `now` draws anything other than `before` did, on a screen of `size` window pixels: a few
// rectangles, or the whole screen once the background differs or the changes cover most of it. Something that comes
// or goes counts where it is, and so does a texture whose pixels are new or changed since it was last drawn.
Damage FindDamage(const DrawList& before, const DrawList& now, Vec2 size);

} // namespace engine
