/*
 * Turns text into a bool or a number, and hands back the caller's value when that fails. The
 * template body stays out of the header, so other files can use just the types instantiated at the
 * end.
 */
#include "core/util/parsing_extensions.h"

#include "data/csv/parse_utility.h"

namespace KVRT {

template <class T>
T ParsingExtensions::Parse(std::string_view text, T fallback) {
    if constexpr (std::same_as<T, bool>) {
        const std::string_view word = ParseUtility::Trim(text, " \t\r\n");
        if (ParseUtility::EqualsIgnoringCase(word, "false")) return false;
        // An unknown word falls through to `fallback`: "maybe" gives true when that is true. Hence
        // "false" needs its own test above, or it could never override a true fallback.
        return ParseUtility::EqualsIgnoringCase(word, "true") || fallback;
    } else {
        return ParseUtility::TryGetValue<T>(text).value_or(fallback);
    }
}

// A type left out of this list still compiles in a caller, but fails to link.
template bool ParsingExtensions::Parse(std::string_view, bool);
template std::int8_t ParsingExtensions::Parse(std::string_view, std::int8_t);
template std::uint8_t ParsingExtensions::Parse(std::string_view, std::uint8_t);
template std::int16_t ParsingExtensions::Parse(std::string_view, std::int16_t);
template std::uint16_t ParsingExtensions::Parse(std::string_view, std::uint16_t);
template std::int32_t ParsingExtensions::Parse(std::string_view, std::int32_t);
template std::uint32_t ParsingExtensions::Parse(std::string_view, std::uint32_t);
template std::int64_t ParsingExtensions::Parse(std::string_view, std::int64_t);
template std::uint64_t ParsingExtensions::Parse(std::string_view, std::uint64_t);
template float ParsingExtensions::Parse(std::string_view, float);
template double ParsingExtensions::Parse(std::string_view, double);

} // namespace KVRT
