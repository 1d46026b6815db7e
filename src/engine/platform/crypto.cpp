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

// In place: each block becomes one of its own size, and the padding adds at most a block. A large save's text then
// becomes its file without a second buffer of its size, which is all fresh pages.
std::optional<std::string> RunAes(Direction direction, std::string bytes, std::string_view key) {
    const EVP_CIPHER* cipher = EVP_aes_256_ecb();
    if (int(key.size()) != EVP_CIPHER_key_length(cipher)) return {};

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    const int size = int(bytes.size());
    bytes.resize(bytes.size() + EVP_MAX_BLOCK_LENGTH);
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    int body = 0, tail = 0;
    if (!context || !EVP_CipherInit_ex(context.get(), cipher, nullptr, Unsigned(key), nullptr, int(direction)) ||
        !EVP_CipherUpdate(context.get(), data, &body, data, size) ||
        !EVP_CipherFinal_ex(context.get(), data + body, &tail)) {
        return {};
    }
    bytes.resize(body + tail);
    return bytes;
}

} // namespace

std::optional<std::string> Crypto::AesEncrypt(std::string bytes, std::string_view key) {
    return RunAes(Direction::Encrypt, std::move(bytes), key);
}

std::optional<std::string> Crypto::AesDecrypt(std::string bytes, std::string_view key) {
    return RunAes(Direction::Decrypt, std::move(bytes), key);
}

std::string Crypto::Md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr);
    return fmt::format("{:02x}", fmt::join(std::span(digest, size), ""));
}

} // namespace engine
