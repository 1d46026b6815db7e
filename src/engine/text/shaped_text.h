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
        // Ends between two letters of a script written without spaces, or after the middle dot of a katakana name,
        // where a short label would rather shrink.
        bool betweenLetters;
        bool rightToLeft = false; // its glyphs are drawn from its right end
    };

    // Where a line may end after a character, from the best place to the worst.
    enum class Break : char {
        Must,            // a new line
        Allowed,         // after a space or a punctuation mark
        BetweenLetters,  // between Japanese phrases or Chinese letters: fine in a sentence, a split in a label
        InWordSeparator, // after the middle dot that joins the words of a katakana name
        InCompound,      // between two ideographs of a Japanese phrase, which may be one word
        InWord,          // also inside a Japanese phrase: a word and the particle or ending that follows it
        Never, // would start a line with a small kana, a closing mark or a prolonged sound, or end one on an opening
    };

    void Shape(std::string_view text, const Font& font, bool richText);

    std::span<const ShapedGlyph> Glyphs() const { return _glyphs; }
    // What a tag gave the glyph.
    std::optional<Color32> ColorOf(const ShapedGlyph& glyph) const { return _colors[glyph.character]; }

    // Calls `visit(line)` from the top. A line takes what fits in `width`, but at least one character; a word is split
    // only when it does not fit on a line of its own, and the last line of a paragraph is not left with a character
    // or two while an earlier break gives it more. A `label` breaks between kana or ideographs only where it must.
    template <class Visit>
    void ForEachLine(float width, Visit visit, bool label = false) const {
        const int count = int(_glyphs.size());
        for (int first = 0; first < count;) {
            const Line line = LineFrom(first, width, label);
            visit(line);
            first = line.endGlyph;
        }
        if (!_characters.empty() && _characters.back() == '\n') visit(Line{count, count, 0, 0, false, false});
    }

    // The narrowest width at which the lines are as many as at `width`, and split no more words: lines of even
    // length, none left with a word or two while the others are long.
    float BalancedWidth(float width, bool label = false) const;
    // The characters at which `ForEachLine` begins each line.
    std::vector<int> LineStarts(float width, bool label = false) const;
    // The characters at which each line begins when the text is broken as evenly as its breaks allow in `width`: as
    // many lines as `ForEachLine` takes at `BalancedWidth(width)`, none wider, and of those breaks the ones whose
    // lines fall shortest of that width the least, the last line too.
    std::vector<int> EvenLineStarts(float width) const;
    // Whether this text's characters are the first of `whole`'s.
    bool BeginsAs(const ShapedText& whole) const;
    // Calls `visit(line)` for lines that begin at those characters, as far as this text goes.
    template <class Visit>
    void ForEachLineFrom(const std::vector<int>& starts, Visit visit) const {
        const int count = int(_glyphs.size());
        for (size_t line = 0, glyph = 0; line < starts.size() && int(glyph) < count; ++line) {
            size_t end = glyph;
            const bool last = line + 1 == starts.size();
            while (int(end) < count && (last || _glyphs[end].character < starts[line + 1])) ++end;
            visit(LineBetween(int(glyph), int(end)));
            glyph = end;
        }
    }

private:
    void Parse(std::string_view text, bool richText);
    void FindBreaks();
    Line LineFrom(int firstGlyph, float width, bool label) const;
    int GreedyEnd(int firstGlyph, float width, bool label) const;
    Line LineBetween(int firstGlyph, int endGlyph) const;
    bool EndsParagraph(int endGlyph) const;
    int VisibleClusters(const Line& line) const;

    std::vector<std::uint32_t> _characters;
    std::vector<std::optional<Color32>> _colors;
    // After each character: a zero-width space marked it as a word's end, or a word joiner as inside a word that
    // the script's rules would break.
    std::vector<char> _marks;
    std::vector<Break> _breaks;     // after each character
    std::vector<char> _rightToLeft; // whether each character's paragraph reads from the right
    std::vector<ShapedGlyph> _glyphs;
};

} // namespace engine
