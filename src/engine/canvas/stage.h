#pragma once

#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

namespace engine {

// One enabled drawable, with what its ancestors do to it.
struct StageItem {
    Drawable* drawable;
    Rect clip; // in the world; never more than the screen shows
    float alpha;
    bool blocksRaycasts;
};

// Everything that the open scenes show.
class Stage {
public:
    // Fits the canvases to the screen and runs the layouts. Once a frame after `Frame::Update`, drawn or not.
    static void Layout();
    // Replaces the list's content with this frame's.
    static void Build(DrawList& list);
    // Back to front; good until the next call on the stage.
    static std::span<const StageItem> Items();
};

} // namespace engine
