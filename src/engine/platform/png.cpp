#include <csetjmp>
#include <cstring>

#include <png.h>

#include "engine/base/log.h"
#include "engine/platform/picture.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

struct PngReader {
    explicit PngReader(std::string_view bytes)
        : isOpen(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {}
    PngReader(const PngReader&) = delete;
    ~PngReader() { png_image_free(&image); }

    png_image image{.version = PNG_IMAGE_VERSION};
    bool isOpen;
};

// Straight into the texture's own memory: a detour through a surface would double the peak.
std::vector<Color32> Decode(const std::string& name, std::string_view bytes) {
    PngReader png(bytes);
    png.image.format = PNG_FORMAT_RGBA;
    std::vector<Color32> pixels(std::size_t(png.image.width) * png.image.height, {0, 0, 0, 0});
    if (!png_image_finish_read(&png.image, nullptr, pixels.data(), 0, nullptr)) {
        Log::Error("{}: {}", name, png.image.message);
    }
    return pixels;
}

// The file's rows one at a time, each made red, green, blue and alpha of 8 bits.
struct RowReader {
    explicit RowReader(std::string_view bytes) : rest(bytes) {
        // An error is logged once, by whoever reads the part, rather than printed by the library too.
        png = png_create_read_struct(
            PNG_LIBPNG_VER_STRING, nullptr, [](png_structp png, png_const_charp) { png_longjmp(png, 1); },
            [](png_structp, png_const_charp) {});
        if (!png) return;
        info = png_create_info_struct(png);
        // Our own content, whose blocks the inflater checks as it goes: the sum over all of the pixels was a third
        // of a large atlas's decoding.
        png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    }
    RowReader(const RowReader&) = delete;
    ~RowReader() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }

    png_structp png = nullptr;
    png_infop info = nullptr;
    std::string_view rest;
};

void ReadBytes(png_structp png, png_bytep into, png_size_t count) {
    auto& rest = static_cast<RowReader*>(png_get_io_ptr(png))->rest;
    if (count > rest.size()) png_error(png, "the file ends too soon");
    std::memcpy(into, rest.data(), count);
    rest.remove_prefix(count);
}

// No object that needs destroying may live in this frame: an error jumps back to its start.
bool ReadPart(RowReader& reader, std::vector<png_byte>& row, std::vector<Color32>& part, PixelRect area) {
    png_structp png = reader.png;
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &reader, ReadBytes);
    png_read_info(png, reader.info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    if (png_set_interlace_handling(png) != 1) return false;
    png_read_update_info(png, reader.info);
    const auto width = png_get_image_width(png, reader.info);
    if (png_get_rowbytes(png, reader.info) != width * sizeof(Color32) || area.x + area.width > int(width) ||
        area.y + area.height > int(png_get_image_height(png, reader.info))) {
        return false;
    }
    // Whole rows go straight where they belong.
    if (area.x == 0 && area.width == int(width)) {
        for (int y = 0; y < area.y + area.height; ++y) {
            png_read_row(png, reinterpret_cast<png_bytep>(&part[std::size_t(std::max(y - area.y, 0)) * width]),
                         nullptr);
        }
        return true;
    }
    row.resize(width * sizeof(Color32));
    for (int y = 0; y < area.y + area.height; ++y) {
        png_read_row(png, row.data(), nullptr);
        if (y >= area.y) {
            std::memcpy(&part[std::size_t(y - area.y) * area.width], &row[std::size_t(area.x) * sizeof(Color32)],
                        std::size_t(area.width) * sizeof(Color32));
        }
    }
    return true;
}

// A part of the picture from the rows down to its last, each cut to its columns: it costs its own pixels and a row,
// where the whole picture would cost all of them.
std::vector<Color32> DecodePart(const std::string& name, std::string_view bytes, PixelRect area, int width,
                                int height) {
    std::vector<Color32> part(std::size_t(area.width) * area.height, {0, 0, 0, 0});
    RowReader reader(bytes);
    std::vector<png_byte> row;
    if (reader.info && ReadPart(reader, row, part, area)) return part;
    // An interlaced file is read whole, as the library reads any.
    if (area == PixelRect{0, 0, width, height}) return Decode(name, bytes);
    Log::Error("{}: cannot read a part of it", name);
    return part;
}

} // namespace

std::shared_ptr<Texture> OpenPng(std::string name, std::string bytes) {
    const PngReader png(bytes);
    if (!png.isOpen) return nullptr;
    // Shared, because the grey form of the texture reads the same file.
    const auto file = std::make_shared<const std::string>(std::move(bytes));
    const int width = int(png.image.width), height = int(png.image.height);
    return std::make_shared<Texture>(width, height,
                                     Texture::PartSource([name = std::move(name), file, width, height](PixelRect area) {
                                         return DecodePart(name, *file, area, width, height);
                                     }));
}

} // namespace engine
