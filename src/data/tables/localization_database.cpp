/*
 * Turns an authoring text into rows of one key with its texts, and packs such rows into
 * MessagePack and back. Stored cells carry no language names: writing and reading both walk
 * `LanguageData::Fields()`, so its order is part of the stored form. The converter finds columns
 * by their headings instead, which leaves their order free.
 */
#include "data/tables/localization_database.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/csv/parse_utility.h"
#include "engine/base/log.h"

namespace KVRT {

using nlohmann::json;

std::map<std::string, LanguageData, std::less<>> LocalizationDatabase::ToDictionary() const {
    std::map<std::string, LanguageData, std::less<>> dictionary;
    for (const auto& row : _data) dictionary[row.key] = row.csvData;
    return dictionary;
}

std::string LocalizationDatabase::Serialize() const {
    const auto fields = LanguageData::Fields();
    json rows = json::array();
    for (const auto& [key, texts] : _data) {
        json& cells = rows.emplace_back(json::array({key}));
        // An absent text is written as nil and an empty one as an empty string, so the two stay
        // distinct after loading.
        for (const auto& [name, field] : fields) cells.push_back(texts.*field ? json(*(texts.*field)) : json());
    }
    std::string bytes;
    json::to_msgpack(rows, bytes);
    return bytes;
}

LocalizationDatabase LocalizationDatabase::Deserialize(std::string_view bytes) {
    const auto fields = LanguageData::Fields();
    LocalizationDatabase database;
    for (const json& cells : json::from_msgpack(bytes)) {
        auto& row = database._data.emplace_back();
        row.key = cells.at(0);
        for (size_t i = 0; i < fields.size(); ++i) {
            // Cell 0 is the key, so field `i` sits in cell `i + 1`. `at` throws on a row with too
            // few cells, so bytes stored with a shorter language list do not load.
            if (const json& text = cells.at(i + 1); !text.is_null())
                row.csvData.*fields[i].field = text.get<std::string>();
        }
    }
    return database;
}

std::vector<LocalizationData> LocalizationConverter::ConvertTSV(std::string_view text) {
    const auto lines = ParseUtility::Split(text, "\r\n");
    const auto mapper = CreateMapper(ParseUtility::Split(lines.front(), "\t"), LanguageData::Fields());

    std::vector<LocalizationData> rows;
    for (size_t line = 1; line < lines.size(); ++line) {
        const auto cells = ParseUtility::Split(lines[line], "\t");
        auto& row = rows.emplace_back();
        row.key = cells.front();
        // A row shorter than the header leaves its remaining languages absent. If two headings
        // name the same language, the later cell overwrites the earlier.
        for (size_t cell = 1; cell < cells.size(); ++cell) row.csvData.*mapper.at(cell) = cells[cell];
    }
    return rows;
}

std::map<size_t, LanguageData::Field> LocalizationConverter::CreateMapper(
    const std::vector<std::string_view>& keys, const std::vector<LanguageData::NamedField>& fields) {
    std::map<size_t, LanguageData::Field> mapper;
    // Starts at 1 because position 0 heads the keys. A header of key, korean, english gives 1 for
    // `korean` and 2 for `english`, the same positions that the cells of a row have.
    for (size_t position = 1; position < keys.size(); ++position) {
        const auto found = std::ranges::find_if(
            fields, [&](const auto& field) { return ParseUtility::EqualsIgnoringCase(field.name, keys[position]); });
        if (found == fields.end()) {
            Log::Error("Cannot find field for {}", keys[position]);
        } else {
            mapper[position] = found->field;
        }
    }
    return mapper;
}

} // namespace KVRT
