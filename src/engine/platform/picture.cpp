/*
 * Converts between encoded images, tightly packed RGBA bytes and Texture. Decoding and encoding go
 * through SDL surfaces, each released by its owning pointer on every way out. Of and ToTexture
 * copy the pixels, so neither side relies on the other's memory afterwards.
 */
#include "engine/platform/picture.h"

#include <cstring>
#include <memory>

#include <SDL2/SDL_image.h>

#include "engine/render/texture.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

} // namespace

std::optional<Picture> Picture::Decode(std::string_view bytes) {
    // The last argument makes the library close the stream, also when loading fails.
    auto surface = Own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), true));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return {};

    const size_t rowBytes = size_t(surface->w) * 4;
    Picture picture{surface->w, surface->h, std::vector<std::uint8_t>(rowBytes * surface->h)};
    for (size_t row = 0; row < size_t(surface->h); ++row) {
        // A surface's pitch may be larger than its row, so the rows are copied singly: at width 3
        // each gives 12 bytes and any padding is left behind.
        std::memcpy(&picture.rgba[row * rowBytes], static_cast<char*>(surface->pixels) + row * surface->pitch,
                    rowBytes);
    }
    return picture;
}

Picture Picture::Of(const Texture& texture) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(texture.Pixels().data());
    return {texture.Width(), texture.Height(), {bytes, bytes + texture.MemorySize()}};
}

std::shared_ptr<Texture> Picture::ToTexture() const {
    const auto* pixels = reinterpret_cast<const Color32*>(rgba.data());
    return std::make_shared<Texture>(width, height, std::vector(pixels, pixels + rgba.size() / sizeof(Color32)));
}

std::string Picture::EncodePng() const {
    // The surface borrows rgba instead of copying it, and saving only reads it, so the const_cast
    // changes nothing.
    const auto surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height,
                                                                32, width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return {};
    // Room for pixels that do not compress at all, with the row filters and chunk headers.
    std::string png(rgba.size() + rgba.size() / 2 + 1024, '\0');
    SDL_RWops* stream = SDL_RWFromMem(png.data(), int(png.size()));
    // The stream is left open by the save because its position then tells the PNG's length; a
    // failed save yields an empty string.
    png.resize(IMG_SavePNG_RW(surface.get(), stream, false) == 0 ? SDL_RWtell(stream) : 0);
    SDL_RWclose(stream);
    return png;
}

} // namespace engine
