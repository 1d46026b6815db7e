#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Crypto {
public:
    // AES-256 in ECB mode with PKCS#7 padding, in the room of `bytes`. Nothing when the key is not 32 bytes or the
    // data does not decrypt.
    static std::optional<std::string> AesEncrypt(std::string bytes, std::string_view key);
    static std::optional<std::string> AesDecrypt(std::string bytes, std::string_view key);

    // 32 lower-case hexadecimal digits.
    static std::string Md5Hex(std::string_view bytes);
};

} // namespace engine
