#pragma once

#include <memory>

#include "engine/render/draw_list.h"

namespace engine {

// Where a frame's triangles go.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // Clears to the list's background and makes its calls, with linear filtering. A texture without a `deviceCopy`
    // is uploaded first, and after that whatever `TakeChanges` reports.
    virtual void Draw(const DrawList& list) = 0;
    // Uploads it now, so that the frame which first shows it does not stall.
    virtual void Prepare(Texture& texture) = 0;
    // What was last drawn.
    virtual std::shared_ptr<Texture> ReadPixels() = 0;
};

} // namespace engine
