/*
 * Reads members that may come as text or as a number by turning both into text first, then parsing
 * that strictly.
 */
#include "services/channel/channel_json.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace NibSDK {
namespace {

// A null member counts as missing. The contains test must come first, because operator[] on a
// const object requires the key to exist.
bool Has(const Json& object, const char* member) {
    return object.contains(member) && !object[member].is_null();
}

} // namespace

std::string TextOf(const Json& object, const char* member) {
    const Json& value = object.at(member);
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// The whole text must be a number that fits an int: "12" and 12 both give 12, while "12a", "1.5",
// an empty text and 2147483648 throw.
int IntOf(const Json& object, const char* member) {
    const std::string text = TextOf(object, member);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::runtime_error(std::string(member) + " is not an integer");
    }
    return value;
}

std::string TextOrEmpty(const Json& object, const char* member) {
    return Has(object, member) ? TextOf(object, member) : "";
}

// Only a missing or null member gives 0; one that is present but not an integer still throws.
int IntOrZero(const Json& object, const char* member) {
    return Has(object, member) ? IntOf(object, member) : 0;
}

bool ParseFlag(std::string word) {
    // The parameter is unsigned char because std::tolower is undefined for negative char values.
    std::ranges::transform(word, word.begin(), [](unsigned char c) { return std::tolower(c); });
    if (word != "true" && word != "false") throw std::runtime_error(word + " is not a flag");
    return word == "true";
}

std::string Dump(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace NibSDK
