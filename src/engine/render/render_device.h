#pragma once

#include <memory>

#include "engine/render/draw_list.h"

namespace engine {

// Where a frame's triangles go.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // Clears to the list's background and makes its calls, with linear filtering. A texture without a `deviceCopy`
    // is uploaded first, and after that whatever `TakeChanges` reports. Answers whether the picture changed: a device
    // may draw again only what differs from the list it drew last.
    virtual bool Draw(const DrawList& list) = 0;
    // Has the next `Draw` draw everything, as when the window's content has been lost.
    virtual void Invalidate() {}
    // Uploads it now, so that the frame which first shows it does not stall.
    virtual void Prepare(Texture& texture) = 0;
    // The same, spread over calls on several frames where that costs each of them less; true once it is done.
    virtual bool PrepareAhead(Texture& texture) {
        Prepare(texture);
        return true;
    }
    // A texture that a frame soon uploads and that has no copy here yet: a device may ready meanwhile what its copy
    // will take, so that the frame which needs it does not pay for that.
    virtual void Expect(const Texture&) {}
    // What was last drawn.
    virtual std::shared_ptr<Texture> ReadPixels() = 0;
    // Lets go of the copies of the textures that the last `Draw` drew, and has the next one draw everything.
    virtual void LetGo() {}
};

} // namespace engine
