#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace text {
namespace {

namespace fs = std::filesystem;
using Texts = std::map<std::string, std::string>;

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, '\t');) cells.push_back(cell);
    return cells;
}

// Every text of a language folder, by key.
Texts Load(const fs::path& folder) {
    Texts texts;
    for (const auto& file : fs::directory_iterator(folder)) {
        if (file.path().extension() != ".tsv") continue;
        std::ifstream in(file.path());
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line.starts_with('#')) continue;
            const auto cells = Cells(line);
            // A zero-width space marks where a word of Thai ends, and is no letter of it.
            if (cells.size() == 2) texts[cells[0]] = std::regex_replace(cells[1], std::regex("\u200B"), "");
        }
    }
    return texts;
}

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

struct Term {
    std::string english;                   // as the English texts write it, in lower case
    std::map<std::string, std::string> in; // by language folder
    std::regex word = Word(english);

    static std::regex Word(const std::string& english) {
        const std::string escaped = std::regex_replace(english, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
        return std::regex("\\b" + escaped + "(s|es)?\\b");
    }
};

std::vector<Term> Glossary(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> folders;
    std::vector<Term> terms;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        const auto cells = Cells(line);
        if (folders.empty()) {
            folders = cells;
            continue;
        }
        Term term{Lower(cells[0].substr(0, cells[0].find(" ("))), {}};
        for (std::size_t column = 1; column < cells.size() && column < folders.size(); ++column) {
            term.in[folders[column]] = cells[column];
        }
        terms.push_back(std::move(term));
    }
    // "gold key" is read before "gold", so that a key is not taken for the coin.
    std::ranges::sort(terms, [](const Term& a, const Term& b) { return a.english.size() > b.english.size(); });
    return terms;
}

// The glossary's terms that `english` uses as words, each once, the longest first.
std::vector<const Term*> TermsIn(std::string english, const std::vector<Term>& terms) {
    english = Lower(english);
    std::vector<const Term*> found;
    for (const Term& term : terms) {
        if (!std::regex_search(english, term.word)) continue;
        found.push_back(&term);
        english = std::regex_replace(english, term.word, "#");
    }
    return found;
}

// In these languages a word is written the same wherever it stands, so a text holds the glossary's term whole. The
// song words are another matter, and so is "build", a verb that each language words to its sentence; the names of
// objects, looks and themes, and their stories, use plain words ("Star Globe").
TEST(Glossary, EveryTextNamesTheGamesThingsByTheGlossarysWords) {
    const fs::path folder = TEXT_DIR;
    const auto terms = Glossary(folder / "glossary.tsv");
    ASSERT_GT(terms.size(), 30u);
    const Texts english = Load(folder / "en");
    const std::array skipped = {"song", "secret song", "build", "liked", "stage"};
    const std::regex names("^(OBJECT|THEME|SKIN)_.*|.*_STORY$");
    std::map<std::string, std::vector<const Term*>> named;
    for (const auto& [key, text] : english) {
        if (!std::regex_match(key, names)) named[key] = TermsIn(text, terms);
    }
    for (const char* language : {"ko", "ja", "zh-Hans", "zh-Hant", "th"}) {
        const Texts texts = Load(folder / language);
        for (const auto& [key, found] : named) {
            for (const Term* term : found) {
                if (std::ranges::find(skipped, term->english) != skipped.end()) continue;
                const std::string& word = term->in.at(language);
                EXPECT_THAT(texts.at(key), testing::HasSubstr(word))
                    << language << " " << key << " says \"" << term->english << "\" otherwise than the glossary";
            }
        }
    }
}

// A name that a text sets between quotes holds none of its own: "«Кафе «Мелодия»»" reads as a typing error.
TEST(Quotes, ANameBetweenQuotesHoldsNoneOfItsOwn) {
    const fs::path folder = TEXT_DIR;
    const struct {
        const char *text, *names;
    } uses[] = {
        {"TOWER_SHEET_SUMMARY_TITLE", "TOWER_[A-Z]+"},
        {"SHOP_PURCHASE_ITEM_MSG", "(PRODUCT|SHOP_ITEM|SHOP_SKIN|SHOP_THEME)_.*|SHOP_PACKAGE_[0-9]+"},
        {"LOBBY_OBJ_LOCK_TITLE", "OBJECT_[A-Z_]+"},
        {"LOBBY_SPECIAL_CHANCE_TILE_TXT", "SKIN_[A-Z]+"},
        {"LOBBY_SPECIAL_CHANCE_THEME_TXT", "THEME_[A-Z_]+"},
    };
    // Alternatives, not a bracket: the marks are several bytes long.
    const std::regex quoted(R"((«|"|“|「)\s?\{0\})"), quotes(R"(«|»|"|“|”|「|」)");
    for (const auto& language : fs::directory_iterator(folder)) {
        if (!language.is_directory()) continue;
        const Texts texts = Load(language.path());
        for (const auto& [text, names] : uses) {
            if (!std::regex_search(texts.at(text), quoted)) continue;
            const std::regex name(names);
            for (const auto& [key, value] : texts) {
                EXPECT_FALSE(std::regex_match(key, name) && !key.ends_with("_DESC") && std::regex_search(value, quotes))
                    << language.path().filename() << " " << text << " quotes " << key << ": " << value;
            }
        }
    }
}

TEST(Glossary, ReadsTheLongestTermFirstAndOnlyWholeWords) {
    const std::vector<Term> terms = {{"gold key"}, {"gold"}, {"star"}, {"tower"}};
    const auto english = [&](const std::string& text) {
        std::vector<std::string> found;
        for (const Term* term : TermsIn(text, terms)) found.push_back(term->english);
        return found;
    };
    EXPECT_THAT(english("Two Gold Keys and some gold"), testing::ElementsAre("gold key", "gold"));
    EXPECT_THAT(english("A gold key opens it"), testing::ElementsAre("gold key"));
    EXPECT_THAT(english("Three stars"), testing::ElementsAre("star"));
    EXPECT_THAT(english("Starry towers, golden"), testing::ElementsAre("tower"));
}

} // namespace
} // namespace text
