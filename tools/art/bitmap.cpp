/*
 * Prepares pictures for filtered drawing and saves them as PNG. One step spreads colour into the
 * clear pixels beside a shape, and another copies a picture with its border pixels repeated around
 * it. Both change pixels in place, while saving only reads them.
 */
#include "art/bitmap.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>
#include <png.h>

namespace art {
namespace {

constexpr int kBleedDepth = 2;

// Returns nothing when no neighbour has colour yet. The mean keeps alpha 0, so the pixel stays
// invisible and only its hidden colour changes.
std::optional<Pixel> MeanOfNeighbours(const Bitmap& bitmap, const std::vector<char>& coloured, int x, int y) {
    int r = 0, g = 0, b = 0, count = 0;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.width - 1); ++column) {
            if (!coloured[std::size_t(row) * bitmap.width + column]) continue;
            const Pixel& pixel = bitmap.At(column, row);
            r += pixel.r;
            g += pixel.g;
            b += pixel.b;
            ++count;
        }
    }
    if (count == 0) return std::nullopt;
    return Pixel{std::uint8_t(r / count), std::uint8_t(g / count), std::uint8_t(b / count), 0};
}

} // namespace

void Bitmap::BleedEdges() {
    std::vector<char> coloured(pixels.size());
    std::ranges::transform(pixels, coloured.begin(), [](const Pixel& pixel) { return pixel.a > 0; });
    for (int pass = 0; pass < kBleedDepth; ++pass) {
        // Each pass judges neighbours by this snapshot. With the live flags, a pixel filled a
        // moment ago would feed the next one, and colour would run along the whole row in a single
        // pass. As it is, colour moves one pixel per pass, diagonals included.
        const std::vector<char> before = coloured;
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            if (before[i]) continue;
            if (const auto mean = MeanOfNeighbours(*this, before, int(i % width), int(i / width))) {
                pixels[i] = *mean;
                coloured[i] = true;
            }
        }
    }
}

// Clamping makes the margin: with a margin of 2, columns -2 and -1 both read source column 0. At
// does not check bounds, so this bitmap needs room for the margin on all four sides of the source.
void Bitmap::Paste(const Bitmap& source, int x, int y, int margin) {
    for (int row = -margin; row < source.height + margin; ++row) {
        for (int column = -margin; column < source.width + margin; ++column) {
            At(x + column, y + row) =
                source.At(std::clamp(column, 0, source.width - 1), std::clamp(row, 0, source.height - 1));
        }
    }
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = png_uint_32(width),
                    .height = png_uint_32(height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // A row stride of 0 tells libpng that the rows are tightly packed, as they are in pixels.
    if (!png_image_write_to_file(&image, file.c_str(), false, pixels.data(), 0, nullptr)) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), image.message));
    }
}

} // namespace art
