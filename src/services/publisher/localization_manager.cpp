/*
 * Keeps one table of messages per language and answers lookups in the current language.
 * AddLocalization can be called for several folders, and each adds to the same tables. The current
 * language is chosen when it is first needed and then stays until ForceLanguage changes it. A
 * failed lookup gives a visible placeholder text instead of an error.
 */
#include "services/publisher/localization_manager.h"

#include <sstream>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"

namespace CorvinaGames::Utils::Localization {
namespace {

// Drops spaces and lowers the case, so "Consent Play" and "consentplay" are one code. Add and
// GetMessage must both use it, or stored codes would not be found.
std::string Normalised(std::string_view code) {
    std::string plain;
    for (const unsigned char c : code) {
        if (c != ' ') plain += char(std::tolower(c));
    }
    return plain;
}

} // namespace

void IdiomData::Add(std::string_view file) {
    std::istringstream lines{std::string(file)};
    for (std::string line; std::getline(lines, line);) {
        const size_t split = line.find('~');
        // Skips lines with no '~', no code or no message. Only the first '~' splits, so "a~b~c"
        // stores "b~c" under "a".
        if (split == line.npos || split == 0 || split + 1 == line.size()) continue;
        // On a repeated code emplace keeps the first message, so a later folder cannot override an
        // earlier one.
        messageCodesToMessages.emplace(Normalised(line.substr(0, split)), line.substr(split + 1));
    }
}

std::string IdiomData::GetMessage(std::string_view code) const {
    const auto found = messageCodesToMessages.find(Normalised(code));
    if (found != messageCodesToMessages.end()) return found->second;
    Log::Warning("Missing: {}", code);
    return "?";
}

std::vector<std::string> LocalizationManager::validLanguages() {
    std::vector<std::string> codes;
    // The enumerator names serve as the language codes and so as the file names to load.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<SupportedLanguages>>(
        [&](auto language) { codes.push_back(language.name); });
    return codes;
}

void LocalizationManager::AddLocalization(std::string_view localizationFolder) {
    for (const std::string& code : validLanguages()) {
        const auto file = Resources::Text(fmt::format("{}/{}", localizationFolder, code));
        // A language gets a table only if a file was found, which lets contains tell whether it is
        // available.
        if (file) IdiomsData[code].Add(*file);
    }
    Log::Info("[Localization] Added Localization with: {} languages detected", IdiomsData.size());
    if (userLanguage.empty()) FindDeviceLanguage();
}

void LocalizationManager::FindDeviceLanguage() {
    const Locale& device = Locale::Instance();
    // The saved choice comes first, or language and country if none is saved, then the language
    // alone. A device set to pt and BR tries "pt_BR", then "pt", then the default.
    const std::string candidates[] = {
        Preferences::Instance().GetString("Language", device.Language() + "_" + device.Country()), device.Language()};
    const auto found = std::ranges::find_if(candidates, [](const auto& code) { return IdiomsData.contains(code); });
    userLanguage = found == std::end(candidates) ? defaultLanguage : *found;
    Log::Info("[Localization] Current Language is {}", userLanguage);
}

void LocalizationManager::ForceLanguage(const std::string& languageCode) {
    if (!IdiomsData.contains(languageCode)) return Log::Info("Could not force {}, code is not present", languageCode);
    // Holds for this run only, as the preference is not written.
    userLanguage = languageCode;
}

std::string LocalizationManager::GetMessage(std::string_view code, bool removeNewLine) {
    if (userLanguage.empty()) FindDeviceLanguage();
    std::string text = GetMessageIn(userLanguage, code);
    if (removeNewLine) std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    return text;
}

std::string LocalizationManager::GetMessageIn(const std::string& lang, std::string_view code) {
    // The check comes first because at throws for a missing key, as when not even the default
    // language has a table.
    return IdiomsData.contains(lang) ? IdiomsData.at(lang).GetMessage(code)
                                     : "--localization error: language invalid--";
}

} // namespace CorvinaGames::Utils::Localization
