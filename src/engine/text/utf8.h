#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

// Removes the first character from a text that is not empty, and returns it. A malformed byte gives U+FFFD.
char32_t Take(std::string_view& text);
void Append(std::string& text, char32_t character);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

} // namespace engine::utf8
