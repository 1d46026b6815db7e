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

} // namespace

std::shared_ptr<Texture> OpenPng(std::string name, std::string bytes) {
    const PngReader png(bytes);
    if (!png.isOpen) return nullptr;
    // Shared, because the grey form of the texture reads the same file.
    const auto file = std::make_shared<const std::string>(std::move(bytes));
    return std::make_shared<Texture>(int(png.image.width), int(png.image.height),
                                     [name = std::move(name), file] { return Decode(name, *file); });
}

} // namespace engine
