// How the lessons' words fall into lines in the dialog, in every language the player can choose.

#include <fstream>

#include <boost/describe/enum_to_string.hpp>
#include <boost/describe/enumerators.hpp>

#include "data/csv/csv_data_manager.h"
#include "data/options/option_data_manager.h"
#include "data/queries/language_utility.h"
#include "engine/text/shaped_text.h"
#include "engine/text/utf8.h"
#include "ui/util/font_utility.h"

namespace KVRT {
namespace {

// The dialog's words: 30 px, in the frame less its margins, wide and narrow, and beside a narrator set into it. A word
// that fills a narrow line of its own ("デイリーミッション", "переключатель") is worded around, so that every
// sentence falls evenly in each.
constexpr float kFontSize = 30;
constexpr float kRooms[] = {592, 402, 352};
// A line under this share of the widest one of its paragraph reads as left over.
constexpr float kShortLine = 0.5f;

bool IsThai(char32_t c) {
    return c >= 0xE00 && c <= 0xE7F;
}

std::vector<std::string> LessonKeys() {
    std::vector<std::string> keys;
    std::ifstream file(TESTS_DIR "/../content/text/en/tutorial.tsv");
    for (std::string line; std::getline(file, line);) {
        const std::string key = line.substr(0, line.find('\t'));
        // Two buttons' words, not a narrator's.
        if (key.starts_with("TUTORIAL_") && key != "TUTORIAL_SKIP" && key != "TUTORIAL_FINISH_FREE")
            keys.push_back(key);
    }
    return keys;
}

class LessonTexts : public testing::Test {
protected:
    void SetUp() override {
        CSVDataManager::Instance().DefaultLoadCSVData();
        CSVDataManager::Instance().LoadSyncCSVData();
    }
    void TearDown() override {
        OptionDataManager::Instance().SetLanguageType(LanguageType::English);
        FontUtility::Instance().ClearFont();
    }
};

// The lessons are sentences broken as evenly as their words allow: no first or last line is left with a word while
// the others are full, and Thai, written without spaces, breaks only where its text marks a word's end.
TEST_F(LessonTexts, BreakIntoEvenLinesAndThaiOnlyBetweenWords) {
    const auto keys = LessonKeys();
    ASSERT_GT(keys.size(), 40u);
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<LanguageType>>([&](auto each) {
        const LanguageType language = each.value;
        if (!IsSelectable(language)) return;
        OptionDataManager::Instance().SetLanguageType(language);
        FontUtility::Instance().ClearFont();
        const auto font = FontUtility::Instance().GetFontResource(language);
        for (const std::string& key : keys) {
            const std::string text = LanguageUtility::GetDescription(key);
            // The letters as shaped, and after which of them the text marks a word's end.
            std::u32string letters;
            std::vector<bool> marked;
            for (const char32_t c : utf8::Decode(text)) {
                if (c == 0x200B) {
                    if (!marked.empty()) marked.back() = true;
                    continue;
                }
                letters.push_back(c);
                marked.push_back(false);
            }
            engine::ShapedText shaped;
            shaped.Shape(text, *font, true);
            for (const float room : kRooms) {
                SCOPED_TRACE(fmt::format("{} {} at {} px: {}", each.name, key, room, text));
                struct Line {
                    int first, end;
                    float width;
                };
                std::vector<Line> lines;
                shaped.ForEachLineFrom(
                    shaped.EvenLineStarts(room / kFontSize), [&](const engine::ShapedText::Line& line) {
                        const auto glyphs = shaped.Glyphs();
                        const int end =
                            line.endGlyph < int(glyphs.size()) ? glyphs[line.endGlyph].character : int(letters.size());
                        lines.push_back({glyphs[line.firstGlyph].character, end, line.width});
                    });
                if (lines.size() < 2) continue;
                float widest = 0;
                for (const Line& line : lines) widest = std::max(widest, line.width);
                for (size_t i = 0; i < lines.size(); ++i) {
                    EXPECT_GE(lines[i].width, kShortLine * widest)
                        << "line " << i + 1 << " of " << lines.size() << ": "
                        << utf8::Encode(letters.substr(lines[i].first, lines[i].end - lines[i].first));
                    const int end = lines[i].end;
                    if (i + 1 < lines.size() && IsThai(letters[end - 1]) && IsThai(letters[end])) {
                        EXPECT_TRUE(marked[end - 1])
                            << "a word split after "
                            << utf8::Encode(letters.substr(lines[i].first, end - lines[i].first));
                    }
                }
            }
        }
    });
}

} // namespace
} // namespace KVRT
