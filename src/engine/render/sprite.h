#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace engine {

// A width for each side of a rectangle.
struct Edges {
    float left = 0, right = 0, top = 0, bottom = 0;

    static constexpr Edges All(float width) { return {width, width, width, width}; }
    Vec2 Total() const { return {left + right, top + bottom}; }
    bool operator==(const Edges&) const = default;
};

// A region of a texture. Its size and border are in canvas pixels, whatever the texture's resolution.
class Sprite : public Asset {
public:
    // Canvas pixels to a world unit.
    static constexpr float kPixelsPerUnit = 100;

    Sprite(std::shared_ptr<Texture> picture, PixelRect area, float texelsPerPixel = 1)
        : texture(std::move(picture)), region(area), size(Vec2(area.width, area.height) / texelsPerPixel) {}
    explicit Sprite(const std::shared_ptr<Texture>& picture, float texelsPerPixel = 1)
        : Sprite(picture, {0, 0, picture->Width(), picture->Height()}, texelsPerPixel) {}

    // The texture coordinate of a point of the sprite: (0, 0) is its lower left corner, (1, 1) its upper right.
    Vec2 Uv(Vec2 fraction) const {
        return {(region.x + fraction.x * region.width) / texture->Width(),
                (region.y + (1 - fraction.y) * region.height) / texture->Height()};
    }
    bool HasBorder() const { return border != Edges{}; }
    // The same picture in a texture of its own, so that a large atlas it comes from need not be kept for it.
    std::shared_ptr<Sprite> OnItsOwn() const {
        auto own = std::make_shared<Sprite>(*this);
        own->texture = texture->Cut(region);
        own->region = {0, 0, region.width, region.height};
        return own;
    }
    Vec2 WorldSize() const { return size / pixelsPerUnit; }

    std::string name;
    std::shared_ptr<Texture> texture;
    PixelRect region;
    Vec2 size;
    Vec2 pivot{0.5f}; // a fraction of the size; an Image goes by its node's pivot instead
    Edges border;     // the rim that slicing does not stretch
    float pixelsPerUnit = kPixelsPerUnit;
};

} // namespace engine
