#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "engine/text/font_face.h"

namespace engine {

// The text without its `<color=#RRGGBB>` and `</color>` tags.
std::string StripTags(std::string_view text);

// A text turned into glyphs, ready to be broken into lines at any size. Lengths are in ems.
// A paragraph whose first letter is Arabic or Hebrew reads from the right as a whole: a left-to-right word inside it
// (digits, a Latin name) would be drawn back to front, which no text of the game needs.
// It keeps its memory, so shaping a counter anew allocates nothing.
class ShapedText {
public:
    // The same for every face, so that a layout holds in every language. Capitals and ideographs sit mid-line.
    static constexpr float kLineHeight = 1.2f, kBaseline = 0.96f;

    struct Line {
        int firstGlyph, endGlyph;
        float width;     // without the spaces at its end
        float fullWidth; // with them
        bool splitsWord;
        bool rightToLeft = false; // its glyphs are drawn from its right end
    };

    void Shape(std::string_view text, const Font& font, bool richText);

    std::span<const ShapedGlyph> Glyphs() const { return _glyphs; }
    // What a tag gave the glyph.
    std::optional<Color32> ColorOf(const ShapedGlyph& glyph) const { return _colors[glyph.character]; }

    // Calls `visit(line)` from the top. A line takes what fits in `width`, but at least one character.
    template <class Visit>
    void ForEachLine(float width, Visit visit) const {
        const int count = int(_glyphs.size());
        for (int first = 0; first < count;) {
            const Line line = LineFrom(first, width);
            visit(line);
            first = line.endGlyph;
        }
        if (!_characters.empty() && _characters.back() == '\n') visit(Line{count, count, 0, 0, false});
    }

private:
    void Parse(std::string_view text, bool richText);
    Line LineFrom(int firstGlyph, float width) const;

    std::vector<std::uint32_t> _characters;
    std::vector<std::optional<Color32>> _colors;
    std::vector<char> _breaks;      // whether a line may end after each character
    std::vector<char> _rightToLeft; // whether each character's paragraph reads from the right
    std::vector<ShapedGlyph> _glyphs;
};

} // namespace engine
