/*
 * Builds a resized copy of a texture, leaving the source as it is. Each new pixel's place is
 * scaled back into the source, and the filter decides how many source pixels are read there: one,
 * four or a whole box.
 */
#include "core/util/texture_extension.h"

namespace KVRT {
namespace {

Color PixelAt(const Texture& texture, float x, float y) {
    // The upper limit matters when `Blended` rounds up: in a width of 4, x 3.5 has the ceiling 4,
    // which is read as column 3.
    return texture.At(std::min(int(x), texture.Width() - 1), std::min(int(y), texture.Height() - 1)).ToColor();
}

Color Blended(const Texture& texture, Vec2 at) {
    const Vec2 low = glm::floor(at), high = glm::ceil(at), share = at - low;
    const auto row = [&](float y) { return Lerp(PixelAt(texture, low.x, y), PixelAt(texture, high.x, y), share.x); };
    return Lerp(row(low.y), row(high.y), share.y);
}

Color Averaged(const Texture& texture, Vec2 at, Vec2 box) {
    // The box is centred on `at` and cut off at the edges. With a box 2 wide, x 2 covers columns 1
    // and 2; x 0 covers just column 0.
    const glm::ivec2 low = glm::max(glm::floor(at - box / 2.f), Vec2{0});
    const glm::ivec2 high = glm::min(glm::ceil(at + box / 2.f), Vec2(texture.Width(), texture.Height()));
    Color sum = Color::Clear();
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) sum = sum + texture.At(x, y).ToColor();
    }
    return sum * (1.f / float((high.x - low.x) * (high.y - low.y)));
}

Color Sample(const Texture& texture, Vec2 at, Vec2 scale, FilterMode filter) {
    switch (filter) {
        // Halves go to the even neighbour in the default rounding mode: 0.5 reads pixel 0, and 1.5
        // reads pixel 2.
        case FilterMode::Point: return PixelAt(texture, std::nearbyint(at.x), std::nearbyint(at.y));
        case FilterMode::Bilinear: return Blended(texture, at);
        case FilterMode::Trilinear: return Averaged(texture, at, scale);
    }
    return Color::Clear();
}

} // namespace

std::shared_ptr<Texture> TextureExtension::ResizeTexture(const Texture& src, float width, float height,
                                                         FilterMode filter) {
    auto resized = std::make_shared<Texture>(int(width), int(height));
    // Source pixels per new pixel: 8 across shrunk to 4 gives 2, so new column 3 samples at 6.
    const Vec2 scale = Vec2(src.Width(), src.Height()) / Vec2{width, height};
    auto pixel = resized->Edit().begin();
    for (int y = 0; y < resized->Height(); ++y) {
        for (int x = 0; x < resized->Width(); ++x) {
            *pixel++ = Color32::From(Sample(src, Vec2(x, y) * scale, scale, filter));
        }
    }
    return resized;
}

} // namespace KVRT
