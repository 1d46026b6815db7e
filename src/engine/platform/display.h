#pragma once

#include <memory>

#include "engine/platform/service.h"
#include "engine/render/render_device.h"

namespace engine {

// Where the picture goes.
class Display : public Service<Display, class OffscreenDisplay> {
public:
    // Whether every frame has to be drawn.
    virtual bool IsWatched() const = 0;
    virtual RenderDevice& Device() = 0;
    virtual void Present() {}
};

// Draws into memory, and sets that up only when the first picture is asked for.
class OffscreenDisplay : public Display {
public:
    bool IsWatched() const override { return false; }
    RenderDevice& Device() override;

private:
    std::unique_ptr<RenderDevice> _device;
};

} // namespace engine
