#include "engine/text/font.h"

#include <algorithm>
#include <array>

#include "engine/platform/files.h"
#include "engine/text/font_face.h"
#include "engine/text/utf8.h"

namespace engine {

namespace {

enum BuiltIn { Main, European, Thai, Arabic, Ideographs, Symbols, MoreSymbols, BuiltInCount };

constexpr std::array<std::string_view, BuiltInCount> kBuiltInFiles{
    "NanumBarunGothicBold.ttf", "NotoSans-Regular.ttf",     "NotoSansThai-Bold.ttf",       "NotoSansArabic-Bold.ttf",
    "wqy-microhei.ttc",         "NotoSansSymbols-Bold.ttf", "NotoSansSymbols2-Regular.ttf"};

std::filesystem::path BuiltInFile(int index) {
    return Files::ContentFolder() / "Resources" / "Fonts" / kBuiltInFiles[index];
}

const FontFace& BuiltInFace(int index) {
    static std::array<const FontFace*, BuiltInCount> faces{};
    if (!faces[index]) faces[index] = &FontFace::Open(BuiltInFile(index));
    return *faces[index];
}

bool IsCyrillic(char32_t c) {
    return c >= 0x400 && c <= 0x52F;
}

// Latin, Greek and Cyrillic, with the digits and punctuation among them.
bool IsAlphabetic(char32_t c) {
    return (c >= ' ' && c <= 0x52F) || (c >= 0x1E00 && c <= 0x1EFF);
}

// Han, kana and their punctuation.
bool IsIdeographic(char32_t c) {
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFF9F);
}

} // namespace

Font::Font(const std::filesystem::path& file) : _face(&FontFace::Open(file)) {}

const std::shared_ptr<Font>& Font::Default() {
    static const auto font = std::make_shared<Font>(BuiltInFile(Main));
    return font;
}

bool Font::CanDraw(char32_t character) const {
    return character < ' ' || FindFace(character);
}

bool Font::CanDraw(std::string_view text) const {
    while (!text.empty()) {
        if (!CanDraw(utf8::Take(text))) return false;
    }
    return true;
}

const FontFace& Font::FaceFor(char32_t character, const FontFace& alphabet) const {
    // Korean fonts set the ellipsis in mid-line, and Latin-1's signs (¡ ¿ « » ° ·) as wide as a syllable.
    if (character == U'…' || (character >= 0xA1 && character <= 0xBF)) return BuiltInFace(European);
    if (IsAlphabetic(character) && alphabet.GlyphOf(character)) return alphabet;
    const FontFace* face = FindFace(character);
    return face ? *face : *_face;
}

const FontFace& Font::AlphabetFace(std::span<const std::uint32_t> text) const {
    // Korean fonts carry Cyrillic only as widely spaced symbols.
    if (std::none_of(text.begin(), text.end(), IsCyrillic)) {
        for (const FontFace* face : {_face, &BuiltInFace(Main)}) {
            const auto drawn = [face](char32_t c) { return !IsAlphabetic(c) || face->GlyphOf(c); };
            if (std::all_of(text.begin(), text.end(), drawn)) return *face;
        }
    }
    return BuiltInFace(European);
}

const FontFace* Font::FindFace(char32_t character) const {
    // Korean fonts hold a share of the ideographs, which would stand out from the rest. A font of another language
    // draws its own: Japanese shapes differ from Chinese ones.
    if (IsIdeographic(character)) {
        if (_face != &BuiltInFace(Main) && _face->GlyphOf(character)) return _face;
        if (BuiltInFace(Ideographs).GlyphOf(character)) return &BuiltInFace(Ideographs);
    }
    if (_face->GlyphOf(character)) return _face;
    for (int index = 0; index < BuiltInCount; ++index) {
        if (BuiltInFace(index).GlyphOf(character)) return &BuiltInFace(index);
    }
    return nullptr;
}

} // namespace engine
