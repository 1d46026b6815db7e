/*
 * Turns drawings into texture pages and a JSON index that tells where each picture lies. The
 * packer sees boxes that include the margin, and its places come back in the order given, so one
 * index serves drawings, boxes and places alike.
 */
#include "art/atlas_writer.h"

#include <fmt/format.h>
#include <fmt/os.h>

#include "art/packer.h"

namespace art {
namespace {

constexpr int kMaxPageSide = 2048;
// Around every picture, so that filtering never reaches its neighbour.
constexpr int kMargin = 2;

} // namespace

void WriteAtlas(std::span<const Drawing> drawings, const std::filesystem::path& file) {
    std::vector<Extent> boxes;
    for (const Drawing& drawing : drawings) {
        // A 100 by 50 picture asks for a 104 by 54 box. If that box lands at (0, 0), the picture
        // goes to (2, 2) and the index records 2, 2, 100, 50, without the margin.
        boxes.push_back({drawing.bitmap.width + 2 * kMargin, drawing.bitmap.height + 2 * kMargin});
    }
    const Packing packing = Pack(boxes, kMaxPageSide);

    std::vector<Bitmap> pages;
    for (const Extent& page : packing.pages) pages.emplace_back(page.width, page.height);

    std::vector<std::string> entries;
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        const Drawing& drawing = drawings[i];
        const Place& place = packing.places[i];
        const int x = place.x + kMargin, y = place.y + kMargin;
        pages[place.page].Paste(drawing.bitmap, x, y, kMargin);
        entries.push_back(
            fmt::format(R"("{}": {{"page": {}, "pixels": [{}, {}, {}, {}], "size": [{}, {}], "border": [{}]}})",
                        drawing.name, place.page, x, y, drawing.bitmap.width, drawing.bitmap.height, drawing.width,
                        drawing.height, fmt::join(drawing.border, ", ")));
    }

    std::vector<std::string> pageNames;
    for (const Bitmap& page : pages) {
        // The size is read before the name is added, so numbers start at 0 and match the page
        // numbers in the entries: ui.json gives ui-0.png, then ui-1.png.
        pageNames.push_back(fmt::format("{}-{}.png", file.stem().string(), pageNames.size()));
        page.SavePng(file.parent_path() / pageNames.back());
    }
    fmt::output_file(file.string())
        .print("{{\"pages\": [\"{}\"], \"sprites\": {{\n{}\n}}}}\n", fmt::join(pageNames, "\", \""),
               fmt::join(entries, ",\n"));
}

} // namespace art
