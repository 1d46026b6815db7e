// The publisher's screens carry their own texts: a folder of resources with one file of "code~text" lines a language.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "services/namespaces.h"

namespace CorvinaGames::Utils::Localization {

// The names are the language codes, and those of the files.
BOOST_DEFINE_ENUM_CLASS(SupportedLanguages, en, pt_BR, zh, nl, fi, fr, de, id, it, ja, ko, pt_PT, es, ru, tr, vi, ar,
                        hi, th)

// One language's texts. Case and blanks do not count in a code, and its first line wins.
class IdiomData {
public:
    void Add(std::string_view file);
    // "?" for a missing code.
    std::string GetMessage(std::string_view code) const;

private:
    std::map<std::string, std::string> messageCodesToMessages;
};

class LocalizationManager {
public:
    static constexpr auto defaultLanguage = "en";

    // The codes of `SupportedLanguages`, in its order.
    static std::vector<std::string> validLanguages();
    static void AddLocalization(std::string_view localizationFolder);
    // The stored language, the device's, or the default: the first that has texts.
    static void FindDeviceLanguage();
    static void ForceLanguage(const std::string& languageCode);
    static std::string CurrentLanguage() { return userLanguage.empty() ? defaultLanguage : userLanguage; }

    static std::string GetMessage(std::string_view code, bool removeNewLine = false);
    static std::string GetMessageIn(const std::string& lang, std::string_view code);

private:
    static inline std::string userLanguage;
    static inline std::map<std::string, IdiomData> IdiomsData;
};

} // namespace CorvinaGames::Utils::Localization

namespace CorvinaGames {
using Utils::Localization::LocalizationManager;
using Utils::Localization::SupportedLanguages;
} // namespace CorvinaGames
