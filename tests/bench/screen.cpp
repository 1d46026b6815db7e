#include "bench/screen.h"

#include <random>

namespace bench {
namespace {

constexpr int kWidth = 720, kHeight = 1280;
constexpr int kSprites = 400, kSpriteSize = 60;

SDL_Renderer* CreateRenderer() {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", true);
    if (SDL_VideoInit("offscreen") != 0) return nullptr;
    SDL_Window* window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    return window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
}

// Translucent and filtered, and shown at its own size.
SDL_Texture* CreatePicture(SDL_Renderer* renderer, int width, int height) {
    std::vector<SDL_Color> pixels(width * height);
    for (int i = 0; i < width * height; ++i) pixels[i] = {Uint8(i % width), Uint8(i / width), 128, 200};
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * int(sizeof(SDL_Color)));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

} // namespace

SoftwareScreen::SoftwareScreen() : _renderer(CreateRenderer()), _device(_renderer) {}

void SoftwareScreen::Present() {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(_renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    SDL_RenderPresent(_renderer);
}

BareFrame::BareFrame(SoftwareScreen& screen)
    : _screen(screen),
      _layer(CreatePicture(screen.Renderer(), kWidth, kHeight)),
      _sprite(CreatePicture(screen.Renderer(), kSpriteSize, kSpriteSize)) {
    constexpr SDL_FPoint kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    std::mt19937 dice(1);
    for (int i = 0; i < kSprites; ++i) {
        const float x = float(dice() % (kWidth - kSpriteSize)), y = float(dice() % (kHeight - kSpriteSize));
        for (const SDL_FPoint corner : kCorners) {
            _sprites.push_back(
                {{x + corner.x * kSpriteSize, y + corner.y * kSpriteSize}, {255, 255, 255, 255}, corner});
        }
    }
}

BareFrame::~BareFrame() {
    SDL_DestroyTexture(_layer);
    SDL_DestroyTexture(_sprite);
}

void BareFrame::Draw() {
    SDL_Renderer* renderer = _screen.Renderer();
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, _layer, nullptr, nullptr);
    SDL_RenderCopy(renderer, _layer, nullptr, nullptr);
    SDL_RenderGeometry(renderer, _sprite, _sprites.data(), int(_sprites.size()), nullptr, 0);
    _screen.Present();
}

} // namespace bench
