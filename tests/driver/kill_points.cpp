#include "driver/kill_points.h"

#include <algorithm>

#include "driver/script.h"
#include "engine/platform/files.h"

namespace driver::KillPoints {
namespace {

namespace fs = std::filesystem;

// Each is a data folder of its own, inside the run's, which the game leaves alone and which goes with it.
fs::path Root() {
    return fs::path(engine::Files::DataFolder()) / "kill-points";
}

} // namespace

void Keep(const std::string& trade, const std::map<std::string, std::string>& files) {
    const fs::path folder = Root() / fmt::format("{:03}-{}", Kept().size() + 1, trade);
    for (const auto& [place, bytes] : files) {
        if (!engine::Files::Write(folder / place, bytes)) Fail("cannot keep a kill point in {}", folder.string());
    }
}

std::vector<fs::path> Kept() {
    std::vector<fs::path> folders;
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(Root(), missing)) folders.push_back(entry.path());
    std::ranges::sort(folders);
    return folders;
}

} // namespace driver::KillPoints
