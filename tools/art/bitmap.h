#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace art {

// Straight, not premultiplied, alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

// Rows run from the top down.
struct Bitmap {
    Bitmap(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height) {}

    Pixel& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }

    // Gives the clear pixels around every shape its colour, which filtering would otherwise mix with black.
    void BleedEdges();
    // Copies `source` to (x, y) and repeats its outermost pixels `margin` times around it.
    void Paste(const Bitmap& source, int x, int y, int margin);
    void SavePng(const std::filesystem::path& file) const;

    int width, height;
    std::vector<Pixel> pixels;
};

} // namespace art
