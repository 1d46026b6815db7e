#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/namespaces.h"
#include "engine/text/utf8.h"

namespace KVRT {

// Texts to and from UTF-8 bytes.
class EncodingUtility {
public:
    static std::vector<std::uint8_t> GetBytes(std::string_view text) { return {text.begin(), text.end()}; }
    // A malformed byte becomes the replacement character.
    static std::string GetString(std::span<const std::uint8_t> bytes) {
        return utf8::Encode(utf8::Decode(std::string(bytes.begin(), bytes.end())));
    }
};

} // namespace KVRT
