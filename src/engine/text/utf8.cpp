/*
 * Converts between UTF-8 bytes and code points one character at a time: Decode empties its view
 * through Take, Encode grows a string through Append, and kFirstOfLength ties a character to its
 * byte count in both directions.
 */
#include "engine/text/utf8.h"

#include <array>
#include <bit>
#include <cstdint>

namespace engine::utf8 {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
// The first character that needs 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> kFirstOfLength{0, 0x80, 0x800, 0x10000};

} // namespace

char32_t Take(std::string_view& text) {
    const auto lead = std::uint8_t(text.front());
    // Only the lead byte goes before the checks, so after a broken sequence the next call resumes
    // at the byte behind it.
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const std::size_t tail = std::countl_one(lead) - 1;
    if (tail < 1 || tail > 3 || tail > text.size()) return kReplacement;
    char32_t character = lead & (0x3F >> tail);
    for (char byte : text.substr(0, tail)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (byte & 0x3F);
    }
    text.remove_prefix(tail);
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < kFirstOfLength[tail] || character > 0x10FFFF || surrogate ? kReplacement : character;
}

void Append(std::string& text, char32_t character) {
    int tail = 3;
    while (character < kFirstOfLength[tail]) --tail;
    // 0xFF80 >> tail leaves the length marker in the low byte: U+20AC has tail 2, so E0 | 2 gives
    // E2, then 82 and AC follow.
    text += char(tail == 0 ? character : (0xFF80 >> tail) | character >> 6 * tail);
    while (tail-- > 0) text += char(0x80 | (character >> 6 * tail & 0x3F));
}

std::u32string Decode(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) decoded += Take(text);
    return decoded;
}

std::string Encode(std::u32string_view text) {
    std::string encoded;
    for (char32_t character : text) Append(encoded, character);
    return encoded;
}

} // namespace engine::utf8
