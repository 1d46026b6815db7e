#include "engine/text/shaped_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <linebreak.h>

#include "engine/text/utf8.h"

namespace engine {

namespace {

constexpr char32_t kWordEnd = 0x200B, kWordJoiner = 0x2060;
// What a mark says of the place after a character.
constexpr char kNoMark = 0, kEndsWord = 1, kJoinsWord = 2;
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

// Katakana with its prolonged sound mark, small letters and middle dot: a word borrowed from another language.
bool IsKatakana(char32_t c) {
    return (c >= 0x30A1 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF65 && c <= 0xFF9F);
}

bool IsHangul(char32_t c) {
    return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) ||
           (c >= 0xA960 && c <= 0xA97F) || (c >= 0xD7B0 && c <= 0xD7FF);
}

// Letters of the scripts written without spaces between words.
bool IsUnspacedLetter(char32_t c) {
    return (c >= 0x3040 && c <= 0x309F) || IsKatakana(c) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3FFFF) ||
           c == 0x3005;
}

bool IsLetterOrDigit(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

// What a Japanese or Chinese reader never sees at the start of a line.
bool MayNotStartLine(char32_t c) {
    static constexpr std::u32string_view kMarks =
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿｧｨｩｪｫｬｭｮｯｰー"
        U"ゝゞヽヾ々〻・･·゛゜、。，．：；？！‼⁇⁈⁉〜～…‥％"
        U")]}）］｝」』】〕〉》〙〗〛｣’”»!?,.:;";
    // Thai's vowels after a consonant, its repetition mark, and the marks above and below it.
    const bool thaiFollower = (c >= 0xE30 && c <= 0xE3A) || (c >= 0xE45 && c <= 0xE4E);
    return thaiFollower || kMarks.find(c) != std::u32string_view::npos;
}

// Where breaks of one rank are as good as each other for a wrapped line. A label breaks between letters only where
// it would break inside a word.
int Rank(ShapedText::Break at, bool label) {
    using Break = ShapedText::Break;
    switch (at) {
        case Break::Must:
        case Break::Allowed: return 0;
        case Break::BetweenLetters: return label ? 2 : 0;
        case Break::InWordSeparator: return 1;
        case Break::InCompound: return label ? 2 : 1;
        case Break::InWord: return 2;
        case Break::Never: break;
    }
    return 3;
}

bool IsHiragana(char32_t c) {
    return c >= 0x3041 && c <= 0x309F;
}

bool IsIdeograph(char32_t c) {
    return IsUnspacedLetter(c) && !IsHiragana(c) && !IsKatakana(c);
}

// The kana of a Japanese text; Chinese has none.
bool IsKana(char32_t c) {
    return IsHiragana(c) || (IsKatakana(c) && c != U'・' && c != U'･');
}

// Whether the hiragana before `end` closes a particle that follows a word written in kanji, katakana or digits
// ("ボードを", "タワーから"): a phrase ends there.
bool EndsParticle(std::span<const std::uint32_t> characters, int end) {
    static constexpr std::u32string_view kAfterAnything = U"を", kOne = U"はがにでともへのや",
                                         kClosing = U"」』）)】〕";
    static constexpr std::u32string_view kTwo[] = {U"から", U"まで", U"より"};
    const auto wordBefore = [&](int at) {
        if (at < 0) return false;
        const char32_t c = characters[at];
        return (IsUnspacedLetter(c) && !IsHiragana(c)) || IsLetterOrDigit(c) || kClosing.find(c) != kClosing.npos;
    };
    const char32_t last = characters[end - 1], next = characters[end];
    if (kAfterAnything.find(last) != std::u32string_view::npos) return true;
    // "できる", "です", "でした" after a noun are no particle.
    if (last == U'で' && std::u32string_view(U"きすし").find(next) != std::u32string_view::npos) return false;
    if (kOne.find(last) != std::u32string_view::npos) return wordBefore(end - 2);
    for (const std::u32string_view two : kTwo) {
        if (end >= 2 && characters[end - 2] == two[0] && last == two[1]) return wordBefore(end - 3);
    }
    return false;
}

// Japanese writes no spaces either, and a reader takes a line's end for a phrase's: a word in kanji or katakana with
// the hiragana that end it (its particle, its verb ending). So a line ends where hiragana give way to a word, or after
// a particle. Returns nothing where the marks around it decide.
std::optional<ShapedText::Break> JapaneseBreak(std::span<const std::uint32_t> characters, int end) {
    using Break = ShapedText::Break;
    const char32_t before = characters[end - 1], after = characters[end];
    const bool wordBefore = IsUnspacedLetter(before) || IsLetterOrDigit(before);
    const bool wordAfter = IsUnspacedLetter(after) || IsLetterOrDigit(after);
    if (IsHiragana(after)) {
        if (IsHiragana(before)) {
            const auto comes = [&](std::u32string_view word) {
                return characters.size() - end >= word.size() && std::equal(word.begin(), word.end(), &characters[end]);
            };
            // "してください": a request begins a phrase of its own, and so does a word with its polite prefix.
            const bool begins =
                comes(U"くださ") || ((after == U'お' || after == U'ご') && end + 1 < int(characters.size()) &&
                                     IsIdeograph(characters[end + 1]));
            return begins || EndsParticle(characters, end) ? Break::BetweenLetters : Break::InWord;
        }
        // After a word or its closing quote; a sentence's own marks leave the choice as it was.
        static constexpr std::u32string_view kSentence = U"、。，．！？!?…‥〜～";
        if (IsSpace(before) || kSentence.find(before) != std::u32string_view::npos) return std::nullopt;
        return Break::InWord;
    }
    if (IsHiragana(before)) {
        if (!wordAfter) return std::nullopt;
        // The polite prefix of a word in kanji.
        if ((before == U'お' || before == U'ご') && IsIdeograph(after)) return Break::InWord;
        return Break::BetweenLetters;
    }
    if (!wordBefore || !wordAfter) return std::nullopt;
    // A count and its counter.
    if (IsLetterOrDigit(before)) return Break::InWord;
    if (IsIdeograph(before) && (IsIdeograph(after) || IsLetterOrDigit(after))) return Break::InCompound;
    return Break::BetweenLetters;
}

bool MayNotEndLine(char32_t c) {
    static constexpr std::u32string_view kMarks = U"([{（［｛「『【〔〈《〘〖〚｢‘“«";
    // Thai writes these vowels before the consonant that they follow in speech.
    const bool thaiLeader = c >= 0xE40 && c <= 0xE44;
    return thaiLeader || kMarks.find(c) != std::u32string_view::npos;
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
        // A text written without spaces marks where its words end with a zero-width space: a line may end there, and
        // nothing is drawn for it. A word joiner keeps together a word that the rules would break ("見た目").
        if (character == kWordEnd || character == kWordJoiner) {
            if (!_marks.empty()) _marks.back() = character == kWordEnd ? kEndsWord : kJoinsWord;
            continue;
        }
        _characters.push_back(character == '\t' ? ' ' : character);
        _colors.push_back(open.empty() ? std::nullopt : std::optional(open.back()));
        _marks.push_back(kNoMark);
    }
}

void ShapedText::Shape(std::string_view text, const Font& font, bool richText) {
    const auto reset = [](auto&... lists) { ((lists.clear(), lists.reserve(kInitialRoom)), ...); };
    reset(_characters, _colors, _marks, _breaks, _rightToLeft, _glyphs);
    Parse(text, richText);
    const int count = int(_characters.size());
    if (count == 0) return;

    FindBreaks();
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

void ShapedText::FindBreaks() {
    const int count = int(_characters.size());
    static std::vector<char> found;
    found.resize(count);
    set_linebreaks_utf32(_characters.data(), count, nullptr, found.data());
    _breaks.resize(count);
    const bool japanese = std::ranges::any_of(_characters, IsKana);
    for (int i = 0; i + 1 < count; ++i) {
        const char32_t before = _characters[i], after = _characters[i + 1];
        Break& at = _breaks[i];
        if (found[i] == LINEBREAK_MUSTBREAK) {
            at = Break::Must;
        } else if (MayNotEndLine(before) || MayNotStartLine(after)) {
            at = Break::Never;
        } else if (_marks[i] == kJoinsWord) {
            at = Break::InWord;
        } else if (_marks[i] == kEndsWord) {
            // Between the words of a katakana name, a mark stands for the middle dot that is not written.
            at = IsKatakana(before) && IsKatakana(after) ? Break::InWordSeparator : Break::Allowed;
        } else if (IsKatakana(before) && IsKatakana(after)) {
            at = before == U'・' || before == U'･' ? Break::InWordSeparator : Break::InWord;
        } else if ((IsHangul(before) || IsHangul(after)) && (IsHangul(before) || IsLetterOrDigit(before)) &&
                   (IsHangul(after) || IsLetterOrDigit(after))) {
            // Korean puts spaces between its words.
            at = Break::InWord;
        } else if (found[i] != LINEBREAK_ALLOWBREAK) {
            at = Break::InWord;
        } else if (const auto phrase = japanese ? JapaneseBreak(_characters, i + 1) : std::nullopt) {
            at = *phrase;
        } else {
            // A number or a Latin word next to kana or ideographs reads as one with them, as in a count.
            const bool unspaced = IsUnspacedLetter(before) || IsUnspacedLetter(after);
            const bool letters = (IsUnspacedLetter(before) || IsLetterOrDigit(before)) &&
                                 (IsUnspacedLetter(after) || IsLetterOrDigit(after));
            at = unspaced && letters ? Break::BetweenLetters : Break::Allowed;
        }
    }
    _breaks.back() = Break::Must;
}

bool ShapedText::EndsParagraph(int endGlyph) const {
    return endGlyph == int(_glyphs.size()) || _characters[_glyphs[endGlyph - 1].character] == '\n';
}

int ShapedText::VisibleClusters(const Line& line) const {
    int clusters = 0;
    for (int glyph = line.firstGlyph; glyph < line.endGlyph; ++glyph) {
        const int character = _glyphs[glyph].character;
        clusters +=
            !IsSpace(_characters[character]) && (glyph == line.firstGlyph || _glyphs[glyph - 1].character != character);
    }
    return clusters;
}

ShapedText::Line ShapedText::LineBetween(int firstGlyph, int endGlyph) const {
    Line line{firstGlyph, endGlyph, 0, 0, false, false};
    if (firstGlyph < int(_glyphs.size())) line.rightToLeft = _rightToLeft[_glyphs[firstGlyph].character];
    for (int glyph = firstGlyph; glyph < endGlyph; ++glyph) {
        line.fullWidth += _glyphs[glyph].advance;
        if (!IsSpace(_characters[_glyphs[glyph].character])) line.width = line.fullWidth;
    }
    if (EndsParagraph(endGlyph)) return line;
    const int next = _glyphs[endGlyph].character;
    const Break at = _breaks[next - 1];
    // The middle dot stands between the words of a name written in katakana: a sentence may break there, a label
    // would rather shrink.
    line.betweenLetters = at == Break::BetweenLetters || at == Break::InWordSeparator || at == Break::InCompound;
    // Thai, written without spaces, marks where its words end; between two letters it has not marked, a line splits a
    // word, and a text that may shrink does so first. So does one inside a Japanese phrase.
    line.splitsWord = at >= Break::InWord;
    return line;
}

int ShapedText::GreedyEnd(int firstGlyph, float width, bool label) const {
    // The longest line that ends at a break of each kind that a line may end at, and the longest at all.
    std::optional<int> best[3]; // by rank
    float lineWidth = 0, fullWidth = 0;
    int end = firstGlyph;
    while (end < int(_glyphs.size())) {
        // The glyphs of one character, such as a letter and its marks, stay together.
        const int character = _glyphs[end].character;
        int longer = end;
        float longerFull = fullWidth;
        for (; longer < int(_glyphs.size()) && _glyphs[longer].character == character; ++longer) {
            longerFull += _glyphs[longer].advance;
        }
        if (_characters[character] == '\n') return longer;
        const float longerWidth = IsSpace(_characters[character]) ? lineWidth : longerFull;

        if (end > firstGlyph) {
            const int rank = Rank(_breaks[character - 1], label);
            if (rank < 3) best[rank] = end;
            if (longerWidth > width + kWidthSlack && longerWidth > lineWidth) {
                for (const auto& candidate : best) {
                    if (candidate) return *candidate;
                }
                return end;
            }
        }
        end = longer;
        lineWidth = longerWidth;
        fullWidth = longerFull;
    }
    return end;
}

ShapedText::Line ShapedText::LineFrom(int firstGlyph, float width, bool label) const {
    constexpr int kOrphan = 2; // characters
    const Line greedy = LineBetween(firstGlyph, GreedyEnd(firstGlyph, width, label));
    if (EndsParagraph(greedy.endGlyph)) return greedy;
    const Line last = LineBetween(greedy.endGlyph, GreedyEnd(greedy.endGlyph, width, label));
    int shortest = VisibleClusters(last);
    if (!EndsParagraph(last.endGlyph) || shortest > kOrphan) return greedy;

    // Ends the line earlier, at a break as good, while the rest still takes one line.
    const int greedyRank = Rank(_breaks[_glyphs[greedy.endGlyph].character - 1], label);
    Line chosen = greedy;
    for (int end = greedy.endGlyph - 1; end > firstGlyph && shortest <= kOrphan; --end) {
        const int character = _glyphs[end].character;
        if (_glyphs[end - 1].character == character || Rank(_breaks[character - 1], label) > greedyRank) continue;
        const Line rest = LineBetween(end, GreedyEnd(end, width, label));
        if (!EndsParagraph(rest.endGlyph)) break;
        const Line shorter = LineBetween(firstGlyph, end);
        const int clusters = std::min(VisibleClusters(shorter), VisibleClusters(rest));
        if (clusters > shortest) {
            chosen = shorter;
            shortest = clusters;
        }
    }
    return chosen;
}

std::vector<int> ShapedText::LineStarts(float width, bool label) const {
    std::vector<int> starts;
    ForEachLine(
        width,
        [&](const Line& line) {
            if (line.firstGlyph < int(_glyphs.size())) starts.push_back(_glyphs[line.firstGlyph].character);
        },
        label);
    return starts;
}

std::vector<int> ShapedText::EvenLineStarts(float width) const {
    const float balanced = BalancedWidth(width);
    std::vector<int> starts = LineStarts(balanced);
    const int count = int(_glyphs.size()), lines = int(starts.size());
    // A paragraph of its own is broken as it comes.
    if (lines < 2 || std::ranges::count(_characters, U'\n') > 0) return starts;
    // Where a line may begin: after a break of the best kind, never inside a letter and its marks.
    std::vector<int> ends{0};
    for (int glyph = 1; glyph < count; ++glyph) {
        const int character = _glyphs[glyph].character;
        if (_glyphs[glyph - 1].character != character && Rank(_breaks[character - 1], false) == 0)
            ends.push_back(glyph);
    }
    ends.push_back(count);
    // The least sum of each line's shortfall squared, by where the last line ends and how many lines there are.
    const int points = int(ends.size());
    constexpr float kNone = INFINITY;
    std::vector<float> least(points * (lines + 1), kNone);
    std::vector<int> from(points * (lines + 1), -1);
    const auto at = [&](int point, int line) { return point * (lines + 1) + line; };
    least[at(0, 0)] = 0;
    for (int end = 1; end < points; ++end) {
        for (int begin = end - 1; begin >= 0; --begin) {
            const float lineWidth = LineBetween(ends[begin], ends[end]).width;
            if (lineWidth > balanced + kWidthSlack) break;
            const float shortfall = (balanced - lineWidth) * (balanced - lineWidth);
            for (int line = 1; line <= lines; ++line) {
                const float before = least[at(begin, line - 1)];
                if (before + shortfall < least[at(end, line)]) {
                    least[at(end, line)] = before + shortfall;
                    from[at(end, line)] = begin;
                }
            }
        }
    }
    if (least[at(points - 1, lines)] == kNone) return starts;
    std::vector<int> even(lines);
    for (int point = points - 1, line = lines; line > 0; point = from[at(point, line)], --line)
        even[line - 1] = _glyphs[ends[from[at(point, line)]]].character;
    return even;
}

bool ShapedText::BeginsAs(const ShapedText& whole) const {
    return _characters.size() <= whole._characters.size() &&
           std::equal(_characters.begin(), _characters.end(), whole._characters.begin());
}

float ShapedText::BalancedWidth(float width, bool label) const {
    struct Count {
        int lines = 0, splits = 0, betweenLetters = 0;
    };
    const auto count = [&](float at) {
        Count counted;
        ForEachLine(
            at,
            [&](const Line& line) {
                ++counted.lines;
                counted.splits += line.splitsWord;
                counted.betweenLetters += line.betweenLetters;
            },
            label);
        return counted;
    };
    const Count wide = count(width);
    if (wide.lines < 2 || !std::isfinite(width)) return width;
    const auto asGood = [&](float at) {
        const Count narrow = count(at);
        return narrow.lines <= wide.lines && narrow.splits <= wide.splits &&
               (!label || narrow.betweenLetters <= wide.betweenLetters);
    };
    // A few thousandths of an em is finer than a pixel at any size drawn.
    constexpr int kSteps = 12;
    float low = 0, high = width;
    for (int step = 0; step < kSteps; ++step) {
        const float middle = (low + high) / 2;
        (asGood(middle) ? high : low) = middle;
    }
    return high;
}

} // namespace engine
