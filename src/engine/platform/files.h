#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// Whole files, as strings of bytes. Nothing here throws.
class Files {
public:
    // The player's own folder, without a final slash. Until it is set, a temporary one that goes at exit.
    static const std::string& DataFolder();
    static void SetDataFolder(const std::filesystem::path& folder);
    // Keeps the data folder for this process until it ends, however it ends. False when another process has it.
    [[nodiscard]] static bool ClaimDataFolder();
    // The built content: "assets", beside the folder of the running program.
    static const std::filesystem::path& ContentFolder();

    static bool Exists(const std::filesystem::path& path);
    static std::optional<std::string> Read(const std::filesystem::path& path);
    // Makes the folders on the way. Whatever happens, the file is afterwards either the old one or the whole new one.
    static bool Write(const std::filesystem::path& path, std::string_view bytes);
    // Why the last `Write` on this thread failed; empty after one that succeeded.
    static std::error_code LastWriteError();
    static bool Move(const std::filesystem::path& from, const std::filesystem::path& to);
    static bool Delete(const std::filesystem::path& path);
    static bool CreateFolder(const std::filesystem::path& path);
};

} // namespace engine
