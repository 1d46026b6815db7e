/*
 * Turns text into encrypted files in the data folder and back. SaveText does the work at once in
 * the caller's thread, SaveLater hands it to the file writer, and both lead through FullPath to
 * the same place.
 */
#include "data/save/off_line_data_utility.h"

#include "data/save/encryption_utility.h"
#include "engine/platform/files.h"

namespace KVRTUtility {

bool OffLineDataUtility::SaveText(std::string_view path, std::string_view text) {
    const auto bytes = EncryptionUtility::EncryptData(text, EncryptType::File);
    // A failed encryption stops here, before the write, so the old file is not touched.
    return bytes && Files::Write(FullPath(path), *bytes);
}

void OffLineDataUtility::SaveLater(std::string_view path, std::function<std::string(std::string room)> text,
                                   FileWriter::Done done) {
    // The full path and the key are fetched on the calling thread; the writer's thread works from
    // what the lambda holds.
    FileWriter::Write(
        FullPath(path),
        [text = std::move(text), key = EncryptionUtility::FileKey()](std::string room) {
            return EncryptionUtility::Encrypt(text(std::move(room)), key);
        },
        std::move(done));
}

std::optional<std::string> OffLineDataUtility::LoadText(std::string_view path) {
    const auto bytes = Files::Read(FullPath(path));
    return bytes ? EncryptionUtility::Decrypt(std::move(*bytes), EncryptionUtility::FileKey()) : std::nullopt;
}

std::string OffLineDataUtility::FullPath(std::string_view path) {
    return Files::DataFolder() + std::string(path);
}

} // namespace KVRTUtility
