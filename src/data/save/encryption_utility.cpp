#include "data/save/encryption_utility.h"

#include "engine/platform/crypto.h"
#include "engine/platform/settings.h"

namespace KVRTUtility {

// AES-256 takes 32 bytes. A key of another length would make every save fail and hide the one on disk.
std::string EncryptionUtility::FileKey() {
    return Settings::Secret(
        "aesFileKey", [](const std::string& key) { return key.size() == 32; }, "a text of 32 bytes");
}

std::optional<std::string> EncryptionUtility::EncryptData(std::string_view bytes, EncryptType type) {
    return type == EncryptType::File ? Encrypt(std::string(bytes), FileKey()) : std::string(bytes);
}

std::optional<std::string> EncryptionUtility::DecryptData(std::string_view bytes, EncryptType type) {
    return type == EncryptType::File ? Decrypt(std::string(bytes), FileKey()) : std::string(bytes);
}

std::optional<std::string> EncryptionUtility::Encrypt(std::string bytes, std::string_view key) {
    return Crypto::AesEncrypt(std::move(bytes), key);
}

std::optional<std::string> EncryptionUtility::Decrypt(std::string bytes, std::string_view key) {
    return Crypto::AesDecrypt(std::move(bytes), key);
}

} // namespace KVRTUtility
