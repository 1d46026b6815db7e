#pragma once

#include <filesystem>
#include <span>

#include "art/svg_source.h"

namespace art {

// Writes the JSON index to `file` and the pages beside it, as `<name>-<number>.png`.
void WriteAtlas(std::span<const Drawing> drawings, const std::filesystem::path& file);

} // namespace art
