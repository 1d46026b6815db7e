// Addresses for the needs of the play scene's templates, which the song's loading prepares.
#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

namespace KVRT {

// An atlas by its folder below content/art/atlas, as `LoadSprite` finds it.
inline std::string AtlasAddress(std::string_view path) {
    return fmt::format("AssetBundle/Dynamic/Atlas/{}.spriteatlas", path);
}

} // namespace KVRT
