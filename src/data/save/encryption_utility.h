#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/namespaces.h"

namespace KVRTUtility {

enum class EncryptType { None, File };

// AES-256 in ECB mode with PKCS#7 padding and no header. Any failure answers nothing.
class EncryptionUtility {
public:
    static void Initialize() {}

    // `File` uses the setting "aesFileKey"; `None` passes the bytes through.
    static std::optional<std::string> EncryptData(std::string_view bytes, EncryptType type);
    static std::optional<std::string> DecryptData(std::string_view bytes, EncryptType type);

    // In the room of `bytes`.
    static std::optional<std::string> Encrypt(std::string bytes, std::string_view key);
    static std::optional<std::string> Decrypt(std::string bytes, std::string_view key);
    // The key of `File`, read on the main thread for an encryption on another.
    static std::string FileKey();
};

} // namespace KVRTUtility
