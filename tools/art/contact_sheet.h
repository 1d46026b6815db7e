#pragma once

#include <filesystem>
#include <span>

#include "art/svg_source.h"

namespace art {

// One PNG that shows every drawing over its name and size, for the artist's eyes.
void WriteContactSheet(std::span<const Drawing> drawings, const std::filesystem::path& file);

} // namespace art
