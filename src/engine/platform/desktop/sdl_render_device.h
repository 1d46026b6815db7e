#pragma once

#include <SDL2/SDL.h>

#include "engine/render/render_device.h"

namespace engine {

// Draws a `Screen`-sized area of the renderer's target. The renderer stays for the rest of the process.
class SdlRenderDevice : public RenderDevice {
public:
    // Throws when `renderer` is null.
    explicit SdlRenderDevice(SDL_Renderer* renderer);

    // The area's upper left corner in the target; the rest is filled with `surround`.
    void Place(SDL_Point origin, Color surround);

    void Draw(const DrawList& list) override;
    void Prepare(Texture& texture) override { Uploaded(texture); }
    std::shared_ptr<Texture> ReadPixels() override;
    // The renderer's copy of a texture, uploaded if need be; for measuring against plain SDL.
    SDL_Texture* Native(Texture& texture) { return Uploaded(texture); }

private:
    SDL_Rect Area() const;
    void SetDrawColor(Color color);
    SDL_Texture* Uploaded(Texture& texture);

    SDL_Renderer* _renderer;
    SDL_Point _origin{0, 0};
    Color _surround = Color::Black();
    std::vector<int> _indices;
};

} // namespace engine
