#pragma once

#include "engine/platform/desktop/sdl_render_device.h"
#include "engine/platform/display.h"
#include "engine/render/draw_list.h"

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
    // The pixels that the renderer rasterises from one call to the other, as the graphics driver counts them.
    void StartCounting();
    double StopCounting();
    engine::SdlRenderDevice& SdlDevice() { return _device; }

    bool watched = false;

private:
    SDL_Renderer* _renderer;
    engine::SdlRenderDevice _device;
    unsigned _query = 0;
};

// The yardstick: exactly what a frame of the game drew (the same textures, triangles and sizes), with nothing but
// SDL, each texture's triangles in one call. That is as fast as the renderer draws that content.
class BareFrame {
public:
    explicit BareFrame(SoftwareScreen& screen) : _screen(screen) {}
    BareFrame(const BareFrame&) = delete;

    // Takes the content of the frame that `list` describes.
    void Copy(const engine::DrawList& list);
    void Draw();
    int Calls() const { return int(_batches.size()); }

private:
    struct Batch {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        std::vector<SDL_Vertex> vertices;
    };

    SoftwareScreen& _screen;
    std::vector<Batch> _batches;
};

} // namespace bench
