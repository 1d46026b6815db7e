// Thai and Japanese are written without spaces between their words. Thai texts mark where each word ends with a
// zero-width space, the only place besides a space where a line of Thai may end; a line of Japanese ends between
// phrases, found from the kana (a mark helps where they do not tell).

#include <filesystem>
#include <fstream>
#include <set>

#include "data/options/option_data_manager.h"
#include "engine/text/shaped_text.h"
#include "engine/text/utf8.h"
#include "ui/util/font_utility.h"

namespace KVRT {
namespace {

namespace fs = std::filesystem;

constexpr char32_t kWordEnd = 0x200B, kWordJoiner = 0x2060;
// In ems: about the narrowest line that a box wraps a text to at the smallest size it may shrink to. A text whose every
// stretch between two marks fits it breaks only between words in every box at least as wide.
constexpr float kNarrowestLine = 6;
// Japanese letters are as wide as an em: the crown's tooltip wraps its words at 24 px in 196.
constexpr float kNarrowestJapaneseLine = 8;
// Single words wider than that, which a box shrinks to fit rather than break.
const std::set<std::u32string> kLongWords = {U"แอคคอร์เดียน"};

bool IsThai(char32_t c) {
    return c >= 0xE00 && c <= 0xE7F;
}

// A mark above or below its letter, or a vowel written after it: part of the letter before.
bool JoinsTheLetterBefore(char32_t c) {
    return c == 0xE30 || c == 0xE31 || (c >= 0xE32 && c <= 0xE3A) || (c >= 0xE45 && c <= 0xE4E);
}

// A vowel written before the consonant it follows in speech.
bool LeadsTheLetterAfter(char32_t c) {
    return c >= 0xE40 && c <= 0xE44;
}

struct Entry {
    std::string where, text;
};

std::vector<Entry> ReadTexts(const std::string& language) {
    std::vector<Entry> entries;
    for (const auto& file : fs::directory_iterator(TESTS_DIR "/../content/text/" + language)) {
        std::ifstream in(file.path());
        for (std::string line; std::getline(in, line);) {
            const size_t tab = line.find('\t');
            if (line.empty() || line.starts_with('#') || tab == std::string::npos) continue;
            std::string text = line.substr(tab + 1);
            for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at))
                text.replace(at, 2, "\n");
            entries.push_back({file.path().filename().string() + " " + line.substr(0, tab), text});
        }
    }
    return entries;
}

class UnspacedTexts : public testing::Test {
protected:
    std::shared_ptr<engine::Font> FontOf(LanguageType language) {
        OptionDataManager::Instance().SetLanguageType(language);
        FontUtility::Instance().ClearFont();
        return FontUtility::Instance().GetFontResource(language);
    }
    void TearDown() override {
        OptionDataManager::Instance().SetLanguageType(LanguageType::English);
        FontUtility::Instance().ClearFont();
    }
};

// A mark stands between two whole words, never inside a letter with its marks; and every stretch between marks is
// short enough that a line never has to end inside it.
TEST_F(UnspacedTexts, ThaiBreaksOnlyBetweenWords) {
    const auto font = FontOf(LanguageType::Thai);
    const auto entries = ReadTexts("th");
    ASSERT_GT(entries.size(), 500u);
    for (const auto& [where, text] : entries) {
        SCOPED_TRACE(where + ": " + text);
        const std::u32string characters = utf8::Decode(engine::StripTags(text));
        std::u32string letters;
        std::vector<bool> marked;
        for (size_t i = 0; i < characters.size(); ++i) {
            if (characters[i] != kWordEnd) {
                letters.push_back(characters[i]);
                marked.push_back(false);
                continue;
            }
            const char32_t before = i > 0 ? characters[i - 1] : 0;
            const char32_t after = i + 1 < characters.size() ? characters[i + 1] : 0;
            EXPECT_TRUE(IsThai(before) || IsThai(after)) << "a mark away from Thai, at " << i;
            EXPECT_FALSE(JoinsTheLetterBefore(after) || LeadsTheLetterAfter(before) || after == kWordEnd)
                << "a mark inside a letter, at " << i;
            if (!marked.empty()) marked.back() = true;
        }
        engine::ShapedText shaped;
        shaped.Shape(text, *font, true);
        const auto glyphs = shaped.Glyphs();
        shaped.ForEachLine(kNarrowestLine, [&](const engine::ShapedText::Line& line) {
            if (line.endGlyph >= int(glyphs.size())) return;
            const int end = glyphs[line.endGlyph].character;
            if (end == 0 || !IsThai(letters[end - 1]) || !IsThai(letters[end]) || marked[end - 1]) return;
            // The letters between the marks or spaces around the split.
            int first = end - 1, last = end;
            while (first > 0 && IsThai(letters[first - 1]) && !marked[first - 1]) --first;
            while (last + 1 < int(letters.size()) && IsThai(letters[last + 1]) && !marked[last]) ++last;
            const std::u32string stretch = letters.substr(first, last + 1 - first);
            EXPECT_TRUE(kLongWords.contains(stretch)) << "a line ends inside " << utf8::Encode(stretch);
        });
    }
}

// Broken as narrow as any box wraps it, a Japanese text keeps each phrase whole: a word with its particle or ending.
// A phrase too long for that line is marked where it may break, and so is a name of katakana words.
TEST_F(UnspacedTexts, JapaneseBreaksOnlyBetweenPhrases) {
    const auto font = FontOf(LanguageType::Japanese);
    const auto entries = ReadTexts("ja");
    ASSERT_GT(entries.size(), 700u);
    for (const auto& [where, text] : entries) {
        SCOPED_TRACE(where + ": " + text);
        engine::ShapedText shaped;
        shaped.Shape(text, *font, true);
        const std::u32string characters = utf8::Decode(engine::StripTags(text));
        const auto glyphs = shaped.Glyphs();
        std::u32string plain;
        for (const char32_t c : characters)
            if (c != kWordEnd && c != kWordJoiner) plain.push_back(c);
        shaped.ForEachLine(kNarrowestJapaneseLine, [&](const engine::ShapedText::Line& line) {
            if (!line.splitsWord) return;
            const int first = glyphs[line.firstGlyph].character, end = glyphs[line.endGlyph].character;
            ADD_FAILURE() << "a line splits a phrase: " << utf8::Encode(plain.substr(first, end - first)) << " | "
                          << utf8::Encode(plain.substr(end, 6));
        });
    }
}

} // namespace
} // namespace KVRT
