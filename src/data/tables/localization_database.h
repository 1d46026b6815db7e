#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/language_data.h"

namespace KVRT {

// Every text of the game in every language, as the content build stores it.
class LocalizationDatabase {
public:
    static constexpr std::string_view ResourcePath = "Localization/LocalizationDatabase";

    const std::vector<LocalizationData>& Data() const { return _data; }
    void SetData(std::vector<LocalizationData> data) { _data = std::move(data); }
    // The last row of a key wins.
    std::map<std::string, LanguageData, std::less<>> ToDictionary() const;

    // The stored form is MessagePack: an array of rows, each the key and then a text or nil for each language.
    std::string Serialize() const;
    // Throws on damaged bytes.
    static LocalizationDatabase Deserialize(std::string_view bytes);

private:
    std::vector<LocalizationData> _data;
};

// Makes the rows of the database from an authoring text. The game itself never converts.
class LocalizationConverter {
public:
    // Lines end in CR LF and cells are parted by tabs. The first line names the languages, and the first cell of any
    // other is its key. Throws `std::out_of_range` for a cell under a heading that names no language.
    static std::vector<LocalizationData> ConvertTSV(std::string_view text);

    // The field for each position of the header but the first. Logs a heading that names none.
    static std::map<size_t, LanguageData::Field> CreateMapper(const std::vector<std::string_view>& keys,
                                                              const std::vector<LanguageData::NamedField>& fields);
};

} // namespace KVRT
