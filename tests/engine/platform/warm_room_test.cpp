#include "engine/platform/warm_room.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/resource.h>

namespace engine {
namespace {

long ThreadFaults() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

// A graphics driver takes room for each frame's drawing in blocks the heap serves and frees it at the frame's end.
// Given back to the system at once, as the allocator's default does, every page of it faulted in again at the next
// frame: a third of the game thread's time while the tower was dragged.
TEST(WarmRoom, RoomAFrameFreesAtTheHeapsTopServesTheNextWithoutFaults) {
    if (!WarmRoom::Works()) GTEST_SKIP() << "the sanitizers' allocator keeps what it frees as it likes";
    WarmRoom::GiveLargeBlocksPagesOfTheirOwn();
    malloc_trim(0);
    constexpr std::size_t kBlock = 96 * 1024, kBlocks = 24; // 2.3 MB, each block below the size that has pages its own
    const auto frame = [] {
        std::vector<char*> blocks;
        for (std::size_t i = 0; i < kBlocks; ++i) {
            blocks.push_back(static_cast<char*>(std::malloc(kBlock)));
            std::memset(blocks.back(), 1, kBlock);
        }
        for (char* block : blocks) std::free(block);
    };
    frame();
    const long before = ThreadFaults();
    frame();
    EXPECT_LT(ThreadFaults() - before, 32) << "of " << kBlock * kBlocks / 4096 << " pages";
}

} // namespace
} // namespace engine
