#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/math.h"

struct FT_FaceRec_;
struct FT_StreamRec_;
struct hb_font_t;

namespace engine {

class FontFace;

// A glyph chosen and placed by shaping. Lengths are in ems.
struct ShapedGlyph {
    const FontFace* face;
    std::uint32_t id;
    int character; // the first of those it stands for
    float advance;
    Vec2 offset;
};

// How a glyph is to be rasterised. Lengths are in screen pixels.
struct GlyphStyle {
    float size = 0;
    float shift = 0;  // to the right, below one pixel
    float stroke = 0; // grows the shape on every side
    bool bold = false;
};

// Coverage, top row first; good until the next glyph is rasterised.
struct GlyphBitmap {
    int left = 0, top = 0; // of its upper left corner from the pen, y up
    int width = 0, height = 0;
    std::span<const std::uint8_t> coverage;
};

// One font file.
class FontFace {
public:
    // Each file is opened once and stays open, so a face's address and number are good for the run. Throws.
    static const FontFace& Open(const std::filesystem::path& file);

    FontFace(const std::filesystem::path& file, int number);
    FontFace(const FontFace&) = delete;
    ~FontFace();

    int Number() const { return _number; }
    // 0 when the face lacks the character.
    std::uint32_t GlyphOf(char32_t character) const;
    // Appends the glyphs of `count` characters of the text, from `first` on, in the order of their characters,
    // including a right-to-left run's.
    void Shape(std::span<const std::uint32_t> text, int first, int count, std::vector<ShapedGlyph>& glyphs) const;
    GlyphBitmap Rasterise(std::uint32_t glyph, const GlyphStyle& style) const;

private:
    // The file is read where a glyph or table is needed, not mapped whole: a mapped font keeps in memory every page
    // that any glyph once touched, some 10 MB after a few languages' screens.
    std::unique_ptr<FT_StreamRec_> _file;
    FT_FaceRec_* _face = nullptr;
    hb_font_t* _shaper = nullptr;
    int _number;
};

} // namespace engine
