#include "engine/base/random.h"

#include <random>

namespace engine {
namespace {

// The standard fixes this generator's output but not its distributions', so ranges are cut by hand.
std::mt19937_64& Generator() {
    static std::mt19937_64 generator;
    return generator;
}

bool pinned = false;

} // namespace

void Random::Seed(std::uint64_t seed) {
    if (!pinned) Generator().seed(seed);
}

void Random::Pin(std::uint64_t seed) {
    Generator().seed(seed);
    pinned = true;
}

int Random::Range(int min, int max) {
    const std::int64_t span = std::int64_t(max) - min;
    if (span == 0) return min;
    const auto step = std::int64_t(Generator()() % std::uint64_t(std::abs(span)));
    return int(span > 0 ? min + step : min - step);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    return float(Generator()() >> 40) / float(1 << 24);
}

} // namespace engine
