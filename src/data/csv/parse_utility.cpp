/*
 * Cuts and checks raw text without copying it: the results are views, so the source text must
 * outlive them.
 */
#include "data/csv/parse_utility.h"

#include <algorithm>

namespace KVRT {

std::vector<std::string_view> ParseUtility::Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size())) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::string_view ParseUtility::Trim(std::string_view text, std::string_view characters) {
    // A text made up only of `characters` is emptied here; below, `npos + 1` then wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

bool ParseUtility::EqualsIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::string_view ParseUtility::BareNumber(std::string_view text) {
    text = Trim(text, " \t\r\n");
    const size_t sign = text.starts_with('+') || text.starts_with('-');
    // The first digit or point must come right after the sign: "-.5" passes, "+-5" and "inf" give
    // an empty view.
    if (text.find_first_of("0123456789.") != sign) return {};
    // `std::from_chars` takes a minus sign but no plus sign.
    return text.starts_with('+') ? text.substr(1) : text;
}

} // namespace KVRT
