/*
 * Collects translations from tab-separated files and joins them into one row per English key. Add
 * parses a file, takes the language from its folder and stops at the first malformed line. Rows
 * then compares the languages with each other, so it should be called after all files are added.
 * It gathers its faults and throws them together, so that one run shows every text to mend.
 */
#include "text/text_sources.h"

#include <algorithm>
#include <array>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "data/csv/parse_utility.h"

namespace text {
namespace {

using KVRT::LanguageData;
using KVRT::LanguageType;
using KVRT::ParseUtility;

// In the order of `LanguageType`.
constexpr std::array<std::string_view, size_t(LanguageType::Max)> kFolders = {
    "ko", "en", "ja", "zh-Hans", "zh-Hant", "ru", "pt", "es", "de", "fr", "tr", "it", "id", "th", "vi", "ar"};

[[noreturn]] void Fail(std::string_view place, std::string_view reason) {
    throw std::runtime_error(fmt::format("{}: {}", place, reason));
}

LanguageType LanguageOf(const std::filesystem::path& file) {
    const auto folder = std::ranges::find(kFolders, file.parent_path().filename().string());
    if (folder == kFolders.end())
        Fail(file.string(), fmt::format("the folder must be one of {}", fmt::join(kFolders, " ")));
    // The position in kFolders is the enum value: "texts/ja/menu.tsv" finds "ja" at index 2. A
    // changed order would file texts under the wrong language.
    return static_cast<LanguageType>(folder - kFolders.begin());
}

bool IsUtf8(std::string_view text) {
    try {
        // Serialising a string throws type_error when it is not valid UTF-8. The result has at
        // least its two quotes, so it is never empty.
        return !nlohmann::json(text).dump().empty();
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

// What a translation must keep, in whatever order its language needs: "{0}", "{1}" ... and tags such as
// "<color=#6A6291>" and "</color>".
std::multiset<std::string_view> Placeholders(std::string_view text) {
    // A multiset ignores order but keeps counts: "{0} of {1}" matches "{1}: {0}", while "{0} {0}"
    // does not match "{0}". The views point into the text, which must outlive them.
    std::multiset<std::string_view> kept;
    for (size_t start = 0; start < text.size(); ++start) {
        const char open = text[start];
        if (open != '{' && open != '<') continue;
        const size_t end = text.find(open == '{' ? '}' : '>', start);
        if (end == text.npos) break;
        kept.insert(text.substr(start, end - start + 1));
        start = end;
    }
    return kept;
}

std::string FileOf(std::string_view place) {
    // Cuts at the last colon, so "texts/en/menu.tsv:12" loses only its line number and a colon
    // within the path survives.
    return std::string(place.substr(0, place.rfind(':')));
}

} // namespace

void TextSources::Add(const std::filesystem::path& file, std::string_view content) {
    Entries& entries = _languages[LanguageOf(file)];
    // The mark is invisible in most editors and would otherwise become part of the first line, and
    // so of its key.
    if (content.starts_with("\xEF\xBB\xBF")) Fail(file.string(), "starts with a byte-order mark");

    int number = 0;
    for (std::string_view line : ParseUtility::Split(content, "\n")) {
        const std::string place = fmt::format("{}:{}", file.string(), ++number);
        // Files with Windows line endings leave a "\r" here, which would end up in the text.
        line = ParseUtility::Trim(line, "\r");
        if (line.empty() || line.starts_with('#')) continue;
        if (!IsUtf8(line)) Fail(place, "not UTF-8");

        const auto cells = ParseUtility::Split(line, "\t");
        if (cells.size() != 2) Fail(place, "expected a key, one tab and the text");
        const std::string_view key = cells[0];
        if (key.empty() || key != ParseUtility::Trim(key, " ")) Fail(place, "the key is empty or has blanks around it");

        // Keys are unique within a language, across all its files. A failed emplace leaves the
        // first entry untouched and points to it, so the error can name both places.
        const auto [entry, added] = entries.emplace(key, Entry{std::string(cells[1]), place});
        if (!added) Fail(place, fmt::format("duplicate key {}, first at {}", key, entry->second.place));
    }
}

std::vector<KVRT::LocalizationData> TextSources::Rows() const {
    // English is in the map from the start, so this finds it even when no file was added.
    const Entries& english = _languages.at(LanguageType::English);
    std::vector<std::string> faults;

    // The keys are views into the English entries, which do not change while this method runs.
    std::map<std::string_view, LanguageData> texts;
    for (const auto& [name, field] : LanguageData::Fields()) {
        // Every language starts out with the English text, and the translations below replace it.
        // A language that players cannot choose thus keeps English where it has no text of its
        // own.
        for (const auto& [key, entry] : english) texts[key].*field = entry.text;
    }
    // English passes through here too and simply matches itself.
    for (const auto& [language, entries] : _languages) {
        for (const auto& [key, entry] : entries) {
            const auto original = english.find(key);
            if (original == english.end()) {
                faults.push_back(fmt::format("{}: {} has no English text", entry.place, key));
            } else if (Placeholders(entry.text) != Placeholders(original->second.text)) {
                faults.push_back(fmt::format("{}: the placeholders of {} differ from the English ones: {}", entry.place,
                                             key, fmt::join(Placeholders(original->second.text), " ")));
            } else {
                texts[key].*LanguageData::FieldOf(language) = entry.text;
            }
        }
    }

    // Every text is written in every language that a player can choose, in a file of the same name.
    for (int index = 0; index < int(LanguageType::Max); ++index) {
        const auto language = LanguageType(index);
        if (!IsSelectable(language)) continue;
        // A language without any file has no entry at all, so each English key is reported as
        // missing.
        const auto entries = _languages.find(language);
        for (const auto& [key, entry] : english) {
            if (entries != _languages.end() && entries->second.contains(key)) continue;
            const std::filesystem::path file = FileOf(entry.place);
            // Swaps the language folder and keeps the rest: a key from "texts/en/menu.tsv" is
            // wanted in "texts/ja/menu.tsv".
            const auto wanted = file.parent_path().parent_path() / kFolders[index] / file.filename();
            faults.push_back(fmt::format("{}: {} has no text in {} (the English one is at {})", wanted.string(), key,
                                         kFolders[index], entry.place));
        }
    }
    if (!faults.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(faults, "\n")));

    std::vector<KVRT::LocalizationData> rows;
    // The map yields its keys sorted, so the order of the rows does not depend on the order in
    // which files were added.
    for (const auto& [key, data] : texts) rows.push_back({std::string(key), data});
    return rows;
}

} // namespace text
