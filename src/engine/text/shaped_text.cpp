#include "engine/text/shaped_text.h"

#include <algorithm>
#include <charconv>

#include <linebreak.h>

#include "engine/text/utf8.h"

namespace engine {

namespace {

// Enough for any counter.
constexpr std::size_t kInitialRoom = 16;
// Rounding must not wrap a text in a box made to its measure.
constexpr float kWidthSlack = 0.005f;

struct Tag {
    std::optional<Color32> color; // none for a closing tag
};

// Removes a colour tag from the head of the text, if there is a well-formed one.
std::optional<Tag> TakeTag(std::string_view& text) {
    constexpr std::string_view kOpen = "<color=#", kClose = "</color>";
    if (text.starts_with(kClose)) {
        text.remove_prefix(kClose.size());
        return Tag{};
    }
    if (!text.starts_with(kOpen)) return std::nullopt;

    const std::string_view rest = text.substr(kOpen.size());
    const std::size_t digits = rest.find('>');
    std::uint32_t value = 0;
    if (digits != 6 && digits != 8) return std::nullopt;
    if (std::from_chars(rest.data(), rest.data() + digits, value, 16).ptr != rest.data() + digits) return std::nullopt;
    if (digits == 6) value = value << 8 | 0xFF;
    text = rest.substr(digits + 1);
    return Tag{Color32::From(Color::Hex(value >> 8, float(value & 0xFF) / 255))};
}

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\n' || c == 0x3000;
}

bool IsThai(char32_t c) {
    return c >= 0xE00 && c <= 0xE7F;
}

bool IsRightToLeft(char32_t c) {
    return (c >= 0x590 && c <= 0x8FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

// Whether the character sets the direction of its paragraph: a letter, not a space, digit, mark or punctuation.
bool IsStrong(char32_t c) {
    if (c < 0x80) return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
    const bool neutral = (c >= 0x2000 && c <= 0x2BFF) || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFF20) ||
                         (c >= 0x660 && c <= 0x669) || (c >= 0x64B && c <= 0x65F) || c < 0xC0;
    return !neutral;
}

} // namespace

std::string StripTags(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        if (!TakeTag(text)) utf8::Append(plain, utf8::Take(text));
    }
    return plain;
}

void ShapedText::Parse(std::string_view text, bool richText) {
    static std::vector<Color32> open;
    open.clear();
    while (!text.empty()) {
        if (const auto tag = richText ? TakeTag(text) : std::nullopt) {
            if (tag->color) {
                open.push_back(*tag->color);
            } else if (!open.empty()) {
                open.pop_back();
            }
            continue;
        }
        const char32_t character = utf8::Take(text);
        if (character < ' ' && character != '\n' && character != '\t') continue;
        _characters.push_back(character == '\t' ? ' ' : character);
        _colors.push_back(open.empty() ? std::nullopt : std::optional(open.back()));
    }
}

void ShapedText::Shape(std::string_view text, const Font& font, bool richText) {
    const auto reset = [](auto&... lists) { ((lists.clear(), lists.reserve(kInitialRoom)), ...); };
    reset(_characters, _colors, _breaks, _rightToLeft, _glyphs);
    Parse(text, richText);
    const int count = int(_characters.size());
    if (count == 0) return;

    _breaks.resize(count);
    set_linebreaks_utf32(_characters.data(), count, nullptr, _breaks.data());
    _rightToLeft.resize(count);
    for (int first = 0, end = 0; first < count; first = ++end) {
        while (end < count && _characters[end] != '\n') ++end;
        const auto begin = _characters.begin() + first, stop = _characters.begin() + end;
        const auto strong = std::find_if(begin, stop, IsStrong);
        std::fill(_rightToLeft.begin() + first, _rightToLeft.begin() + end, strong != stop && IsRightToLeft(*strong));
    }

    const FontFace& alphabet = font.AlphabetFace(_characters);
    for (int first = 0, end = 1; first < count; first = end++) {
        if (_characters[first] == '\n') {
            _glyphs.push_back({nullptr, 0, first, 0, {0, 0}});
            continue;
        }
        const FontFace& face = font.FaceFor(_characters[first], alphabet);
        while (end < count && _characters[end] != '\n' && &font.FaceFor(_characters[end], alphabet) == &face) ++end;
        face.Shape(_characters, first, end - first, _glyphs);
    }
}

ShapedText::Line ShapedText::LineFrom(int firstGlyph, float width) const {
    Line line{firstGlyph, firstGlyph, 0, 0, false};
    if (firstGlyph < int(_glyphs.size())) line.rightToLeft = _rightToLeft[_glyphs[firstGlyph].character];
    std::optional<Line> atLastBreak;
    while (line.endGlyph < int(_glyphs.size())) {
        // The glyphs of one character, such as a letter and its marks, stay together.
        const int character = _glyphs[line.endGlyph].character;
        Line longer = line;
        for (; longer.endGlyph < int(_glyphs.size()) && _glyphs[longer.endGlyph].character == character;
             ++longer.endGlyph) {
            longer.fullWidth += _glyphs[longer.endGlyph].advance;
        }
        if (_characters[character] == '\n') return longer;
        if (!IsSpace(_characters[character])) longer.width = longer.fullWidth;

        if (line.endGlyph > firstGlyph) {
            if (_breaks[character - 1] <= LINEBREAK_ALLOWBREAK) atLastBreak = line;
            if (longer.width > width + kWidthSlack && longer.width > line.width) {
                // Thai does not mark where its words end, so it has nowhere better to break.
                line.splitsWord = !IsThai(_characters[character]);
                return atLastBreak.value_or(line);
            }
        }
        line = longer;
    }
    return line;
}

} // namespace engine
