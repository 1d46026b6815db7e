#include "data/save/off_line_data_utility.h"

#include "data/save/encryption_utility.h"
#include "engine/platform/files.h"

namespace KVRTUtility {

bool OffLineDataUtility::SaveText(std::string_view path, std::string_view text) {
    const auto bytes = EncryptionUtility::EncryptData(text, EncryptType::File);
    return bytes && Files::Write(FullPath(path), *bytes);
}

void OffLineDataUtility::SaveTextLater(std::string_view path, std::string_view text, FileWriter::Done done) {
    auto bytes = EncryptionUtility::EncryptData(text, EncryptType::File);
    if (!bytes) return done(std::make_error_code(std::errc::invalid_argument));
    FileWriter::Write(FullPath(path), std::move(*bytes), std::move(done));
}

std::optional<std::string> OffLineDataUtility::LoadText(std::string_view path) {
    const auto bytes = Files::Read(FullPath(path));
    return bytes ? EncryptionUtility::DecryptData(*bytes, EncryptType::File) : std::nullopt;
}

std::string OffLineDataUtility::FullPath(std::string_view path) {
    return Files::DataFolder() + std::string(path);
}

} // namespace KVRTUtility
