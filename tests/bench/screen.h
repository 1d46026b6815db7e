#pragma once

#include "engine/platform/desktop/sdl_render_device.h"
#include "engine/platform/display.h"

namespace bench {

// A 720 x 1280 window on software GL, without a display.
class SoftwareScreen : public engine::Display {
public:
    SoftwareScreen();

    bool IsWatched() const override { return watched; }
    engine::RenderDevice& Device() override { return _device; }
    // Returns when every pixel has been drawn.
    void Present() override;

    SDL_Renderer* Renderer() const { return _renderer; }

    bool watched = false;

private:
    SDL_Renderer* _renderer;
    engine::SdlRenderDevice _device;
};

// The yardstick: 400 sprites of 60 pixels over two full-screen layers, drawn with nothing but SDL.
class BareFrame {
public:
    explicit BareFrame(SoftwareScreen& screen);
    BareFrame(const BareFrame&) = delete;
    ~BareFrame();

    void Draw();

private:
    SoftwareScreen& _screen;
    SDL_Texture *_layer, *_sprite;
    std::vector<SDL_Vertex> _sprites;
};

} // namespace bench
