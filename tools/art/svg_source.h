#pragma once

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "art/bitmap.h"

namespace art {

// Texels to a canvas pixel, of a picture that does not say.
constexpr float kFullDetail = 2;

// One picture, rasterised. Its size and border are in canvas pixels.
struct Drawing {
    std::string name;
    float width, height;
    std::array<float, 4> border; // left, top, right, bottom
    Bitmap bitmap;
};

// The drawings of the given SVG files, ordered by name: one for each plain file, and one for each top-level symbol of a
// sheet, which is a file that draws nothing itself. Throws with the file's name and the reason.
// A lower `detail` thins out the pictures that are finer than that.
std::vector<Drawing> ReadDrawings(std::span<const std::filesystem::path> files, float detail = kFullDetail);

} // namespace art
