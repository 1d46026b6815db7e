#include "engine/platform/display.h"

#include "engine/platform/desktop/sdl_render_device.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

constexpr int kSurfaceSize = 2560;

SDL_Renderer* CreateOffscreenRenderer() {
    if (SDL_VideoInit("offscreen") == 0) {
        // As the window's: no depth buffer, which flat drawing never uses.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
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
