#include "engine/platform/display.h"

#include <cstdlib>

#include "engine/platform/desktop/sdl_render_device.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

constexpr int kSurfaceSize = 2560;

SDL_Renderer* CreateOffscreenRenderer() {
    // Pictures in memory are few and small: the software rasteriser draws them on this thread, so that its threads
    // do not still run when the process ends (the leak checker stops every thread at exit, and one that is ending then
    // can crash it). What the caller has set is kept.
    setenv("LP_NUM_THREADS", "0", 0);
    if (SDL_VideoInit("offscreen") == 0) {
        SDL_Window* window = SDL_CreateWindow("", 0, 0, kSurfaceSize, kSurfaceSize, SDL_WINDOW_OPENGL);
        if (SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr) return renderer;
    }
    // Without any GL the picture is unfiltered, but still a picture.
    return SDL_CreateSoftwareRenderer(
        SDL_CreateRGBSurfaceWithFormat(0, kSurfaceSize, kSurfaceSize, 32, SDL_PIXELFORMAT_RGBA32));
}

} // namespace

RenderDevice& OffscreenDisplay::Device() {
    if (!_device) _device = std::make_unique<SdlRenderDevice>(CreateOffscreenRenderer());
    return *_device;
}

} // namespace engine
