#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "data/tables/language_type.h"

namespace KVRT {
struct LanguageData;
}

namespace KVRTUtility {

// Visible texts by key. Never fails: what has no text shows its key.
class LanguageUtility {
public:
    // The first language of a new installation, chosen by the device's.
    static LanguageType GetDefaultLanguage();

    // In the player's language.
    static std::string GetDescription(std::string_view key);
    static std::string GetDescription(std::string_view key, LanguageType type);
    static const std::optional<std::string>& GetDescription(const LanguageData& data, LanguageType type);

    // Fills "{0}", "{1}" ... of the key's text.
    template <class... Args>
    static std::string GetDescriptionFormat(std::string_view key, const Args&... args) {
        return Format(key, fmt::make_format_args(args...));
    }

private:
    static std::string Format(std::string_view key, fmt::format_args args);
};

} // namespace KVRTUtility
