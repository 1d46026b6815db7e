/*
 * Draws a labelled overview grid with cairo, eight cells to a row, and saves it as one PNG. The
 * sheet is sized from the number of drawings, then each cell is drawn in its own shifted
 * coordinates with the caption strip below the picture.
 */
#include "art/contact_sheet.h"

#include <algorithm>
#include <stdexcept>

#include <cairo.h>
#include <fmt/format.h>

namespace art {
namespace {

constexpr int kColumns = 8;
constexpr int kCell = 180, kPictureSide = 164, kCaptionHeight = 24;
constexpr double kMaxZoom = 2;

// Cairo's ARGB32 wants colour already multiplied by alpha, in one native-endian word. Red 200 at
// alpha 128 becomes 200 * 128 / 255 = 100.
std::uint32_t Premultiply(Pixel pixel) {
    const auto channel = [&](std::uint32_t value) { return value * pixel.a / 255; };
    return std::uint32_t(pixel.a) << 24 | channel(pixel.r) << 16 | channel(pixel.g) << 8 | channel(pixel.b);
}

void DrawCell(cairo_t* pen, const Drawing& drawing) {
    cairo_set_source_rgb(pen, 1, 1, 1);
    // The caption comes before the translate and scale below, so its size and position do not
    // depend on the picture's zoom.
    cairo_move_to(pen, 4, kCell + kCaptionHeight / 2.0);
    cairo_show_text(pen, fmt::format("{} {}x{}", drawing.name, drawing.width, drawing.height).c_str());

    const Bitmap& bitmap = drawing.bitmap;
    std::vector<std::uint32_t> argb(bitmap.pixels.size());
    std::ranges::transform(bitmap.pixels, argb.begin(), Premultiply);
    // The surface uses argb's memory without copying it, so argb must stay alive and unchanged
    // until the painting is done.
    cairo_surface_t* picture =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * int(sizeof(std::uint32_t)));
    // Small drawings grow only up to the cap: one whose longer side is 41 could be enlarged 4
    // times to fill 164, but stops at 2.
    const double zoom = std::min<double>(kPictureSide / std::max(drawing.width, drawing.height), kMaxZoom);
    cairo_translate(pen, kCell / 2.0, kCell / 2.0);
    // The zoom applies to the drawing's nominal size, while the bitmap may have more pixels than
    // that. Dividing by the bitmap's size makes up for it, so the level of detail does not change
    // how large a picture appears.
    cairo_scale(pen, zoom * drawing.width / bitmap.width, zoom * drawing.height / bitmap.height);
    cairo_set_source_surface(pen, picture, -bitmap.width / 2.0, -bitmap.height / 2.0);
    cairo_paint(pen);
    cairo_surface_destroy(picture);
}

} // namespace

void WriteContactSheet(std::span<const Drawing> drawings, const std::filesystem::path& file) {
    // Rounds up so that a partly filled last row still gets space: 9 drawings give (9 + 7) / 8 = 2
    // rows.
    const int count = int(drawings.size()), rows = (count + kColumns - 1) / kColumns;
    cairo_surface_t* sheet =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, kColumns * kCell, rows * (kCell + kCaptionHeight));
    cairo_t* pen = cairo_create(sheet);
    cairo_set_source_rgb(pen, 0.42, 0.44, 0.56); // shows both cream and ink
    cairo_paint(pen);
    cairo_set_font_size(pen, 13);
    for (int i = 0; i < count; ++i) {
        const int column = i % kColumns, row = i / kColumns;
        // DrawCell moves and scales the pen, and without this pair those changes would pile up
        // from cell to cell.
        cairo_save(pen);
        cairo_translate(pen, column * kCell, row * (kCell + kCaptionHeight));
        DrawCell(pen, drawings[i]);
        cairo_restore(pen);
    }
    const cairo_status_t status = cairo_surface_write_to_png(sheet, file.c_str());
    cairo_destroy(pen);
    cairo_surface_destroy(sheet);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), cairo_status_to_string(status)));
    }
}

} // namespace art
