#include "engine/platform/crypto.h"

#include <memory>
#include <span>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace engine {
namespace {

enum class Direction { Decrypt, Encrypt };

const unsigned char* Unsigned(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

std::optional<std::string> RunAes(Direction direction, std::string_view bytes, std::string_view key) {
    const EVP_CIPHER* cipher = EVP_aes_256_ecb();
    if (int(key.size()) != EVP_CIPHER_key_length(cipher)) return {};

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    std::string result(bytes.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    auto* out = reinterpret_cast<unsigned char*>(result.data());
    int body = 0, tail = 0;
    if (!context || !EVP_CipherInit_ex(context.get(), cipher, nullptr, Unsigned(key), nullptr, int(direction)) ||
        !EVP_CipherUpdate(context.get(), out, &body, Unsigned(bytes), int(bytes.size())) ||
        !EVP_CipherFinal_ex(context.get(), out + body, &tail)) {
        return {};
    }
    result.resize(body + tail);
    return result;
}

} // namespace

std::optional<std::string> Crypto::AesEncrypt(std::string_view bytes, std::string_view key) {
    return RunAes(Direction::Encrypt, bytes, key);
}

std::optional<std::string> Crypto::AesDecrypt(std::string_view bytes, std::string_view key) {
    return RunAes(Direction::Decrypt, bytes, key);
}

std::string Crypto::Md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr);
    return fmt::format("{:02x}", fmt::join(std::span(digest, size), ""));
}

} // namespace engine
