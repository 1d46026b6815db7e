#include <filesystem>
#include <fstream>
#include <regex>

#include <gtest/gtest.h>

namespace test {
namespace {

namespace fs = std::filesystem;

// The game's folders from the bottom up. A header includes only its own folder and those below it, and forward-declares
// the rest; a call upward lives in a .cpp. That keeps the subsystems, which call each other both ways, from knotting.
const std::vector<std::string> kLayers = {"engine", "core",  "data",    "services", "ui", "gamemode",
                                          "lobby",  "tower", "rewards", "layouts",  "app"};

int LayerOf(const std::string& folder) {
    const auto found = std::ranges::find(kLayers, folder);
    return found == kLayers.end() ? -1 : int(found - kLayers.begin());
}

TEST(Sources, HeadersIncludeOnlyTheirOwnFolderAndThoseBelow) {
    const fs::path sources = fs::path(TESTS_DIR).parent_path() / "src";
    const std::regex include(R"re(^\s*#\s*include\s+"([a-z_]+)/)re");
    int headers = 0;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        if (entry.path().extension() != ".h") continue;
        const auto relative = entry.path().lexically_relative(sources);
        const int own = LayerOf(relative.begin()->string());
        if (own < 0) continue;
        ++headers;
        std::ifstream file(entry.path());
        int number = 0;
        for (std::string line; std::getline(file, line);) {
            ++number;
            std::smatch match;
            if (!std::regex_search(line, match, include)) continue;
            EXPECT_LE(LayerOf(match[1]), own) << relative.string() << ":" << number << " reaches up: " << line;
        }
    }
    EXPECT_GT(headers, 100) << "the sources are not where they were looked for";
}

} // namespace
} // namespace test
