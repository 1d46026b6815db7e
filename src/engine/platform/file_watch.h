// Every file that `Files::Write` puts in place, as it lands: for tools that check what the disk holds at each moment.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

// Called on the thread that wrote, with the file's new bytes, while no other write can land. Empty to stop.
using FileWatch = std::function<void(const std::filesystem::path&, std::string_view)>;
void WatchFileWrites(FileWatch watch);

} // namespace engine
