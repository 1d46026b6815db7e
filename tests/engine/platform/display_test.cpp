#include "engine/platform/display.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace engine {
namespace {

int RasteriserThreads() {
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::ifstream(task.path() / "comm") >> name;
        count += name.starts_with("llvmpipe");
    }
    return count;
}

// The leak checker stops every thread as the process ends and reads each one's thread-local storage, which has crashed
// it on the software rasteriser's threads: pictures in memory are rasterised on the calling thread.
TEST(OffscreenDisplay, DrawsWithoutRasteriserThreads) {
    OffscreenDisplay display;
    display.Device();
    EXPECT_EQ(RasteriserThreads(), 0);
}

} // namespace
} // namespace engine
