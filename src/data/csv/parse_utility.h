#pragma once

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/namespaces.h"

namespace KVRT {

// A table text or one of its values breaks the format.
class CSVError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text to value, the same in every locale.
class ParseUtility {
public:
    // Never fails: a text that does not parse gives `T{}`. The names say who asked, for a debugger's sake.
    template <class T>
    static T GetValue(std::string_view value, std::string_view /*debugFunc*/, std::string_view /*key*/) {
        return TryGetValue<T>(value).value_or(T{});
    }

    // Throws `CSVError` for a text that does not parse.
    template <class T>
    static T GetValue(std::string_view value) {
        if (auto parsed = TryGetValue<T>(value)) return *std::move(parsed);
        throw CSVError("Cannot parse \"" + std::string(value) + "\"");
    }

    template <class T>
    static std::optional<T> TryGetValue(std::string_view value) {
        if constexpr (std::is_same_v<T, bool>) {
            return EqualsIgnoringCase(value, "true");
        } else if constexpr (std::is_arithmetic_v<T>) {
            const std::string_view digits = BareNumber(value);
            T number{};
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
            if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
            return number;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return std::string(value);
        } else {
            return T{};
        }
    }

    // Empty pieces stay, so the result is never empty.
    static std::vector<std::string_view> Split(std::string_view text, std::string_view separator);
    static std::string_view Trim(std::string_view text, std::string_view characters);
    static bool EqualsIgnoringCase(std::string_view a, std::string_view b);

private:
    // Without blanks and plus sign; empty unless a digit or point follows the sign, which rules out "nan" and "inf".
    static std::string_view BareNumber(std::string_view text);
};

} // namespace KVRT
