#pragma once

#include <memory>

#include "core/namespaces.h"
#include "engine/render/texture.h"

namespace KVRT {

// `Trilinear` averages all the source pixels under a new one.
enum class FilterMode { Point, Bilinear, Trilinear };

class TextureExtension {
public:
    static std::shared_ptr<Texture> ResizeTexture(const Texture& src, float width, float height, FilterMode filter);
};

} // namespace KVRT
