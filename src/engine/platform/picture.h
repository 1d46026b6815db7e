#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

// Pixels in memory: red, green, blue and straight alpha, top row first.
struct Picture {
    // From the bytes of a PNG or JPEG file.
    static std::optional<Picture> Decode(std::string_view bytes);
    static Picture Of(const Texture& texture);
    std::string EncodePng() const;
    std::shared_ptr<Texture> ToTexture() const;

    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

struct GifFrame {
    Picture picture; // the whole image, with the earlier frames under it
    float seconds = 0;
};

// A texture that keeps the file and decodes it when the pixels are needed. Null when the bytes are not a PNG file.
std::shared_ptr<Texture> OpenPng(std::string name, std::string bytes);

// No frames when the bytes are not a sound GIF.
std::vector<GifFrame> DecodeGif(std::string_view bytes);

} // namespace engine
