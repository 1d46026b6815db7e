/*
 * Feeds small tab-separated texts to TextSources and checks the rows it makes and the faults it
 * reports. Complete gives the same content to every selectable language, so that a test adds just
 * the file it is about. Add takes a path and its content, and Rows then joins all that was added
 * into one row per key.
 */
#include "text/text_sources.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace text {
namespace {

constexpr std::array kSelectable = {"ko", "en", "ja", "zh-Hans", "zh-Hant", "ru", "pt", "es", "fr", "id", "th", "vi"};

// `content` in a.tsv of every language a player can choose, but `except`.
TextSources Complete(std::string_view content, std::string_view except = "") {
    // The language left out is the one whose file the test writes itself.
    TextSources sources;
    for (std::string_view folder : kSelectable) {
        if (folder != except) sources.Add(fmt::format("text/{}/a.tsv", folder), content);
    }
    return sources;
}

TEST(TextSources, GivesTheLanguagesThatCannotBeChosenEnglish) {
    // Comment, blank line and the carriage return must not reach the rows, which come sorted by
    // key: BYE before HELLO.
    TextSources sources = Complete("# Greetings\nHELLO\tHello, {0}!\r\n\nBYE\tBye\n", "zh-Hans");
    // A translation may sit in a file of another name than the English one, and its last line
    // needs no line break.
    sources.Add("text/zh-Hans/b.tsv", "HELLO\t你好，{0}！\nBYE\t再见");

    const auto rows = sources.Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].key, "BYE");
    EXPECT_EQ(rows[0].csvData.chineseSimplified, "再见");
    EXPECT_EQ(rows[1].csvData.chineseSimplified, "你好，{0}！");
    EXPECT_EQ(rows[1].csvData.arabic, "Hello, {0}!");
    EXPECT_EQ(rows[1].csvData.german, "Hello, {0}!");
}

TEST(TextSources, LetsATranslationMoveItsPlaceholders) {
    // The colour tags count as placeholders too. Their order may change, but each must be there as
    // often as in English, as the faults further down show.
    TextSources sources = Complete("STARS\t{0} of {1}\\n<color=#6A6291>both</color>", "ja");
    sources.Add("text/ja/a.tsv", "STARS\t<color=#6A6291>両方</color>\\n{1}中{0}");
    EXPECT_EQ(sources.Rows()[0].csvData.japanese, "<color=#6A6291>両方</color>\\n{1}中{0}");
}

TEST(TextSources, NamesTheFileAndTheKeyThatLackALanguage) {
    TextSources sources = Complete("GOLD\tGold\nRUBY\tRuby", "th");
    sources.Add("text/th/a.tsv", "GOLD\tทอง");
    EXPECT_THAT([&] { sources.Rows(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(
                    "text/th/a.tsv: RUBY has no text in th (the English one is at text/en/a.tsv:2)")));
}

TEST(TextSources, NamesTheFileAndTheReasonOfAFault) {
    const std::array<const char*, 3> cases[] = {
        {"en/b.tsv", "\nGOLD\tAgain", "en/b.tsv:2: duplicate key GOLD, first at text/en/a.tsv:1"},
        {"en/b.tsv", "KEY text", "en/b.tsv:1: expected a key, one tab"},
        {"en/b.tsv", "KEY\tone\ttwo", "en/b.tsv:1: expected a key, one tab"},
        {"en/b.tsv", "KEY \ttext", "en/b.tsv:1: the key is empty or has blanks"},
        {"en/b.tsv", "KEY\tcaf\xE9", "en/b.tsv:1: not UTF-8"},
        {"en/b.tsv", "\xEF\xBB\xBFKEY\ttext", "en/b.tsv: starts with a byte-order mark"},
        {"english/b.tsv", "", "english/b.tsv: the folder must be one of"},
        {"de/b.tsv", "GLOD\tGold", "de/b.tsv:1: GLOD has no English text"},
        {"de/b.tsv", "GOLD\t{1} Gold", "de/b.tsv:1: the placeholders of GOLD differ from the English ones: {0}"},
        {"de/b.tsv", "GOLD\tGold", "de/b.tsv:1: the placeholders of GOLD differ"},
        {"de/b.tsv", "GOLD\t{0} {0} Gold", "de/b.tsv:1: the placeholders of GOLD differ"},
        {"de/b.tsv", "GOLD\t<color=#FFC845>{0}</color> Gold", "de/b.tsv:1: the placeholders of GOLD differ"},
    };
    for (const auto& [file, content, reason] : cases) {
        // Add and Rows are both inside, so a case passes whichever of them reports the fault. The
        // base is complete in every selectable language, which leaves the added file as the one
        // cause.
        const auto build = [file = file, content = content] {
            TextSources sources = Complete("GOLD\t{0} gold");
            sources.Add(file, content);
            sources.Rows();
        };
        EXPECT_THAT(build, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason))) << content;
    }
}

} // namespace
} // namespace text
