#include "engine/platform/display.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace engine {
namespace {

long Threads() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
}

// The leak checker stops every thread as the process ends, and a thread of the graphics driver that is ending at that
// moment can crash it: pictures in memory are drawn by threads of ours alone.
TEST(OffscreenDisplay, DrawsWithNoThreadOfTheDriver) {
    const long before = Threads();
    OffscreenDisplay display;
    display.Device();
    EXPECT_EQ(Threads(), before);
}

} // namespace
} // namespace engine
