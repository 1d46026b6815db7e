#include "text/text_sources.h"

#include <gmock/gmock.h>

namespace text {
namespace {

TEST(TextSources, FillsGapsWithEnglish) {
    TextSources sources;
    sources.Add("text/en/a.tsv", "# Greetings\nHELLO\tHello, {0}!\r\n\nBYE\tBye\n");
    sources.Add("text/zh-Hans/b.tsv", "HELLO\t你好，{0}！");

    const auto rows = sources.Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].key, "BYE");
    EXPECT_EQ(rows[0].csvData.chineseSimplified, "Bye");
    EXPECT_EQ(rows[1].csvData.chineseSimplified, "你好，{0}！");
    EXPECT_EQ(rows[1].csvData.arabic, "Hello, {0}!");
}

TEST(TextSources, NamesTheFileAndTheReasonOfAFault) {
    const std::array<const char*, 3> cases[] = {
        {"en/b.tsv", "\nGOLD\tAgain", "en/b.tsv:2: duplicate key GOLD, first at en/a.tsv:1"},
        {"en/b.tsv", "KEY text", "en/b.tsv:1: expected a key, one tab"},
        {"en/b.tsv", "KEY\tone\ttwo", "en/b.tsv:1: expected a key, one tab"},
        {"en/b.tsv", "KEY \ttext", "en/b.tsv:1: the key is empty or has blanks"},
        {"en/b.tsv", "KEY\tcaf\xE9", "en/b.tsv:1: not UTF-8"},
        {"en/b.tsv", "\xEF\xBB\xBFKEY\ttext", "en/b.tsv: starts with a byte-order mark"},
        {"english/b.tsv", "", "english/b.tsv: the folder must be one of"},
        {"de/b.tsv", "GLOD\tGold", "de/b.tsv:1: GLOD has no English text"},
        {"de/b.tsv", "GOLD\t{1} Gold", "de/b.tsv:1: the placeholders of GOLD differ"},
    };
    for (const auto& [file, content, reason] : cases) {
        const auto build = [file = file, content = content] {
            TextSources sources;
            sources.Add("en/a.tsv", "GOLD\t{0} gold");
            sources.Add(file, content);
            sources.Rows();
        };
        EXPECT_THAT(build, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
    }
}

} // namespace
} // namespace text
