#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/language_data.h"

namespace text {

// Gathers the files `<language>/<feature>.tsv`, whose lines are "KEY<tab>text", blank, or a comment after '#'.
// Whatever is wrong throws `std::runtime_error`, naming the file, the line and the reason of every fault.
class TextSources {
public:
    void Add(const std::filesystem::path& file, std::string_view content);

    // One row for each English key. Every language a player can choose must have a text for it, with the same
    // placeholders; the others get the English one.
    std::vector<KVRT::LocalizationData> Rows() const;

private:
    struct Entry {
        std::string text;
        std::string place;
    };
    using Entries = std::map<std::string, Entry, std::less<>>;

    std::map<KVRT::LanguageType, Entries> _languages{{KVRT::LanguageType::English, {}}};
};

} // namespace text
