#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/namespaces.h"
#include "engine/platform/file_writer.h"

namespace KVRTUtility {

// Encrypted JSON files. A path starts with a slash and lies in the data folder; a record has `ToJson` and `FromJson`.
class OffLineDataUtility {
public:
    // Nothing when the file is missing or holds no such record.
    template <class Record>
    static std::optional<Record> LoadData(std::string_view path) {
        const auto text = LoadText(path);
        return text ? Record::FromJson(*text) : std::nullopt;
    }

    // On failure the old file is as it was.
    [[nodiscard]] static bool SaveText(std::string_view path, std::string_view text);
    // Makes the text in `room`, encrypts it there and writes it on the file writer's thread, so that `text` may run
    // only on what it holds; `done` hears how it went.
    static void SaveLater(std::string_view path, std::function<std::string(std::string room)> text,
                          FileWriter::Done done);
    static std::optional<std::string> LoadText(std::string_view path);
    static std::string FullPath(std::string_view path);
};

} // namespace KVRTUtility
