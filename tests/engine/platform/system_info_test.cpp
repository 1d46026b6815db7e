#include "engine/platform/system_info.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/warm_room.h"

namespace engine {
namespace {

long ResidentAnonymousKb() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (word == "RssAnon:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
    }
    return -1;
}

// The helpers that prepare a song's sounds build their decoders' state in blocks below the size with pages of its
// own, free it and end. What they freed must go back with the rest at the next give back, or the lobby after each
// song stands megabytes over a fresh one.
TEST(SystemInfo, WhatEndedThreadsFreedGoesBackWithTheRest) {
    if (!WarmRoom::Works()) GTEST_SKIP() << "the sanitizers' allocator keeps what it frees as it likes";
    SystemInfo::ShareOneHeap();
    WarmRoom::GiveLargeBlocksPagesOfTheirOwn();
    SystemInfo::GiveBackFreeMemory();
    const long before = ResidentAnonymousKb();
    constexpr int kThreads = 6;
    constexpr std::size_t kBlock = 32 * 1024, kBlocks = 48; // 1.5 MB a thread
    std::vector<std::thread> helpers;
    for (int i = 0; i < kThreads; ++i) {
        helpers.emplace_back([] {
            std::vector<char*> blocks;
            for (std::size_t b = 0; b < kBlocks; ++b) {
                blocks.push_back(static_cast<char*>(std::malloc(kBlock)));
                std::memset(blocks.back(), 1, kBlock);
            }
            for (char* block : blocks) std::free(block);
        });
    }
    for (auto& helper : helpers) helper.join();
    SystemInfo::GiveBackFreeMemory();
    EXPECT_LT(ResidentAnonymousKb() - before, 1024) << "kB kept of " << kThreads * kBlock * kBlocks / 1024;
}

} // namespace
} // namespace engine
