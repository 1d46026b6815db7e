#pragma once

#include <cstdint>

namespace engine {

// The one source of chance. The same seed gives the same draws on every machine.
class Random {
public:
    static void Seed(std::uint64_t seed);
    // Seeds, and ignores every later `Seed`: for replaying a game that seeds itself.
    static void Pin(std::uint64_t seed);

    // `min` up to but not including `max`; `min` when the two are equal.
    static int Range(int min, int max);
    static float Range(float min, float max);
    // 0 up to but not including 1.
    static float Value();
};

} // namespace engine
