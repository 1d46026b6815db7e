/*
 * Turns a text key into what the player sees: finds the row, picks the column of the language, and
 * restores line breaks. A key without a row or text comes back itself, so callers may also pass a
 * finished sentence.
 */
#include "data/queries/language_utility.h"

#include "data/csv/csv_data_manager.h"
#include "data/csv/parse_utility.h"
#include "data/options/option_data_manager.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"

namespace KVRTUtility {
namespace {

// The tables hold a line break as a backslash followed by n; this puts a real newline in its
// place.
std::string WithLineBreaks(std::string_view text) {
    return fmt::to_string(fmt::join(ParseUtility::Split(text, "\\n"), "\n"));
}

} // namespace

LanguageType LanguageUtility::GetDefaultLanguage() {
    const std::string language = Locale::Instance().Language();
    if (language == "ja") return LanguageType::Japanese;
    if (language == "ko") return LanguageType::Korean;
    if (language != "zh") return LanguageType::English;

    const std::string country = Locale::Instance().Country();
    // Taiwan, Hong Kong and Macau get traditional characters; any other country, or none, gets
    // simplified.
    const bool traditional = country == "TW" || country == "HK" || country == "MO";
    return traditional ? LanguageType::ChineseTraditional : LanguageType::ChineseSimplified;
}

std::string LanguageUtility::GetDescription(std::string_view key) {
    return GetDescription(key, OptionDataManager::Instance().LanguageType());
}

std::string LanguageUtility::GetDescription(std::string_view key, LanguageType type) {
    const auto& texts = CSVDataManager::Instance().LANGUAGE;
    const auto row = texts.find(key);
    if (row == texts.end()) return WithLineBreaks(key);
    const auto& text = GetDescription(row->second, type);
    return text ? WithLineBreaks(*text) : std::string(key);
}

const std::optional<std::string>& LanguageUtility::GetDescription(const LanguageData& data, LanguageType type) {
    // FieldOf yields a pointer to member, so the result refers into data and lives no longer than
    // it.
    return data.*LanguageData::FieldOf(type);
}

std::string LanguageUtility::Format(std::string_view key, fmt::format_args args) {
    const std::string text = GetDescription(key);
    try {
        return fmt::vformat(text, args);
    } catch (const fmt::format_error& error) {
        Log::Error("Text {}: {}", key, error.what());
        // A placeholder without a matching argument, such as "{1}" when one value is given, makes
        // vformat throw; the text is then shown unfilled.
        return text;
    }
}

} // namespace KVRTUtility
