#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"
#include "engine/text/font_face.h"

namespace engine {

// The one texture that all text is drawn from. When it is full it starts over, and it grows when what is shown needs
// more room.
class GlyphAtlas {
public:
    struct Entry {
        Rect rect; // in screen pixels from the pen; empty for a blank
        Vec2 uvMin{0}, uvMax{0};
        PixelRect cell; // in the atlas, rim included
    };

    static GlyphAtlas& Instance();
    // Changes when the atlas grows or starts over, which spoils every entry handed out before.
    static int Generation() { return _generation; }

    // The pen positions within one pixel that a size is rasterised for, which keeps small text evenly spaced.
    static int ShiftsAt(float size) { return size < 48 ? 3 : 1; }

    Entry Get(const FontFace& face, std::uint32_t glyph, GlyphStyle style);
    // Lets every glyph go and shrinks to the first size: the texts of a language or a screen size no longer shown
    // would else keep it at its largest.
    void StartOver();
    Texture& GetTexture() { return _texture; }
    // The glyphs held, and the rows of the texture that their shelves take.
    std::size_t GlyphCount() const { return _entries.size(); }
    int FilledRows() const { return _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height; }
    // Glyphs rasterised since the start: each costs tens of microseconds, so a frame can afford only a few dozen.
    int Rasterised() const { return _rasterised; }
    // Bytes of glyph pixels held: the texture's, and for a while after a start over what it held before.
    std::size_t HeldBytes() const { return _texture.Alpha().size() + _alphaBefore.capacity(); }

private:
    struct Shelf {
        int y, height, used;
    };

    GlyphAtlas();
    static std::uint64_t Key(const FontFace& face, std::uint32_t glyph, const GlyphStyle& style);
    void AddDigitsWith(const FontFace& face, std::uint32_t glyph, GlyphStyle style);
    Entry Add(const FontFace& face, std::uint32_t glyph, const GlyphStyle& style);
    PixelRect Allocate(int width, int height);
    // A glyph held before the atlas started over, copied into it.
    Entry TakeBack(std::uint64_t key, Entry entry);
    void LetWhatWasHeldGo();
    void Grow();

    static inline int _generation = 0;
    Texture _texture;
    std::vector<Shelf> _shelves;
    std::unordered_map<std::uint64_t, Entry> _entries;
    // What it held before it last started over, for a while: the texts still shown take their glyphs back from there
    // rather than rasterise them all again in one frame.
    std::unordered_map<std::uint64_t, Entry> _before;
    std::vector<std::uint8_t> _alphaBefore;
    int _sideBefore = 0;
    std::int64_t _startedOver = -(1 << 30); // the frame of the last start over
    int _rasterised = 0;
};

} // namespace engine
