#include "engine/text/font_face.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H

namespace engine {

namespace {

// How much thicker, in ems, a regular face is drawn: enough to sit beside the main font, or more for bold.
constexpr float kNormalGrowth = 0.024f, kBoldGrowth = 0.032f;
// Above this size in pixels, hinting changes shapes more than it sharpens them.
constexpr float kLargestHinted = 40;

struct Library {
    Library() {
        if (FT_Init_FreeType(&freetype) != 0 || FT_Stroker_New(freetype, &stroker) != 0) {
            throw std::runtime_error("Cannot start FreeType");
        }
    }
    ~Library() {
        faces.clear();
        hb_buffer_destroy(buffer);
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(freetype);
    }

    FT_Library freetype = nullptr;
    FT_Stroker stroker = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
    std::map<std::filesystem::path, FontFace> faces;
    std::vector<std::uint8_t> coverage;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

// Reads `count` bytes at `offset`; a count of 0 only asks whether the offset is in the file (0 if it is).
unsigned long ReadFont(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
    auto* file = static_cast<std::FILE*>(stream->descriptor.pointer);
    if (count == 0) return offset <= stream->size ? 0 : 1;
    if (std::fseek(file, long(offset), SEEK_SET) != 0) return 0;
    return static_cast<unsigned long>(std::fread(buffer, 1, count, file));
}

void CloseFont(FT_Stream stream) {
    std::fclose(static_cast<std::FILE*>(stream->descriptor.pointer));
    stream->descriptor.pointer = nullptr;
}

// The shaper's tables, each read as it first asks for it. The outlines are the rasteriser's: the shaper would only
// measure glyphs with them, for marks in fonts that do not place their own, and they are most of a file.
hb_blob_t* ReadTable(hb_face_t*, hb_tag_t tag, void* data) {
    auto* face = static_cast<FT_Face>(data);
    static constexpr hb_tag_t kOutlines[] = {HB_TAG('g', 'l', 'y', 'f'), HB_TAG('l', 'o', 'c', 'a'),
                                             HB_TAG('C', 'F', 'F', ' '), HB_TAG('C', 'F', 'F', '2')};
    FT_ULong length = 0;
    if (tag == 0 || std::ranges::find(kOutlines, tag) != std::end(kOutlines) ||
        FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0 || length == 0) {
        return nullptr;
    }
    auto* bytes = static_cast<FT_Byte*>(std::malloc(length));
    if (!bytes) return nullptr;
    if (FT_Load_Sfnt_Table(face, tag, 0, bytes, &length) != 0) {
        std::free(bytes);
        return nullptr;
    }
    return hb_blob_create(reinterpret_cast<const char*>(bytes), unsigned(length), HB_MEMORY_MODE_WRITABLE, bytes,
                          std::free);
}

FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

// The glyph in the face's slot as a bitmap glyph, stroked if the radius is above 0. The caller frees it.
FT_BitmapGlyph Render(FT_Face face, float strokeRadius) {
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return nullptr;
    if (strokeRadius > 0) {
        FT_Stroker stroker = TheLibrary().stroker;
        FT_Stroker_Set(stroker, ToFixed(strokeRadius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_Stroke(&glyph, stroker, true);
    }
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        return reinterpret_cast<FT_BitmapGlyph>(glyph);
    }
    FT_Done_Glyph(glyph);
    return nullptr;
}

// Adds the glyph's coverage to the target's, as far as it lies inside.
void Accumulate(const FT_BitmapGlyphRec& glyph, const GlyphBitmap& target, std::span<std::uint8_t> coverage) {
    for (int y = 0; y < int(glyph.bitmap.rows); ++y) {
        for (int x = 0; x < int(glyph.bitmap.width); ++x) {
            const int column = x + glyph.left - target.left, row = y + target.top - glyph.top;
            if (column < 0 || column >= target.width || row < 0 || row >= target.height) continue;
            std::uint8_t& sum = coverage[row * target.width + column];
            sum = std::uint8_t(std::min(255, sum + glyph.bitmap.buffer[y * glyph.bitmap.pitch + x]));
        }
    }
}

} // namespace

const FontFace& FontFace::Open(const std::filesystem::path& file) {
    auto& faces = TheLibrary().faces;
    return faces.try_emplace(file, file, int(faces.size())).first->second;
}

FontFace::FontFace(const std::filesystem::path& file, int number)
    : _file(std::make_unique<FT_StreamRec>()), _number(number) {
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    if (!stream || std::fseek(stream, 0, SEEK_END) != 0) {
        if (stream) std::fclose(stream);
        throw std::runtime_error("Cannot open the font " + file.string());
    }
    *_file = {};
    _file->size = static_cast<unsigned long>(std::ftell(stream));
    _file->descriptor.pointer = stream;
    _file->read = ReadFont;
    _file->close = CloseFont;
    FT_Open_Args source{};
    source.flags = FT_OPEN_STREAM;
    source.stream = _file.get();
    // FreeType closes the stream, also when the face does not open.
    if (FT_Open_Face(TheLibrary().freetype, &source, 0, &_face) != 0) {
        throw std::runtime_error("Cannot open the font " + file.string());
    }
    hb_face_t* face = hb_face_create_for_tables(ReadTable, _face, nullptr);
    _shaper = hb_font_create(face);
    hb_face_destroy(face);
}

FontFace::~FontFace() {
    hb_font_destroy(_shaper);
    FT_Done_Face(_face);
}

std::uint32_t FontFace::GlyphOf(char32_t character) const {
    return FT_Get_Char_Index(_face, character);
}

void FontFace::Shape(std::span<const std::uint32_t> text, int first, int count,
                     std::vector<ShapedGlyph>& glyphs) const {
    hb_buffer_t* buffer = TheLibrary().buffer;
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, text.data(), int(text.size()), first, count);
    // Arabic letters join only when shaped from the right; the script tells the direction.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_shaper, buffer, nullptr, 0);
    // The glyphs are kept in the order of their characters, for line breaking; the layout draws them from the right.
    if (HB_DIRECTION_IS_BACKWARD(hb_buffer_get_direction(buffer))) hb_buffer_reverse(buffer);

    unsigned length = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &length);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float em = _face->units_per_EM;
    for (unsigned i = 0; i < length; ++i) {
        glyphs.push_back({this, infos[i].codepoint, int(infos[i].cluster), positions[i].x_advance / em,
                          Vec2(positions[i].x_offset, positions[i].y_offset) / em});
    }
}

GlyphBitmap FontFace::Rasterise(std::uint32_t glyph, const GlyphStyle& style) const {
    const int hinting =
        style.size <= kLargestHinted ? FT_LOAD_TARGET_LIGHT | FT_LOAD_FORCE_AUTOHINT : FT_LOAD_NO_HINTING;
    if (FT_Set_Char_Size(_face, 0, ToFixed(style.size), 72, 72) != 0) return {};
    if (FT_Load_Glyph(_face, glyph, FT_LOAD_NO_BITMAP | hinting) != 0) return {};

    FT_Outline& outline = _face->glyph->outline;
    const bool boldCut = _face->style_flags & FT_STYLE_FLAG_BOLD;
    const float growth = boldCut ? 0 : style.size * (style.bold ? kBoldGrowth : kNormalGrowth);
    FT_Outline_Embolden(&outline, ToFixed(growth));
    FT_Outline_Translate(&outline, ToFixed(style.shift - growth / 2), ToFixed(-growth / 2));

    // A stroke is a band along the contours; the plain shape fills it in.
    GlyphBitmap result;
    auto& coverage = TheLibrary().coverage;
    for (float radius : {style.stroke, 0.f}) {
        FT_BitmapGlyph layer = Render(_face, radius);
        if (!layer) return {};
        if (radius == style.stroke) {
            result = {layer->left, layer->top, int(layer->bitmap.width), int(layer->bitmap.rows)};
            coverage.assign(std::size_t(result.width) * result.height, 0);
        }
        Accumulate(*layer, result, coverage);
        FT_Done_Glyph(&layer->root);
        if (radius == 0) break;
    }
    result.coverage = coverage;
    return result;
}

} // namespace engine
