#include <gtest/gtest.h>

#include "engine/skeleton/skeleton_data.h"

namespace engine {
namespace {

// Keys at `ticks`, each with a value of its own, so that interpolating between the wrong two shows.
Animation::Timeline KeysAt(std::vector<int> ticks) {
    Animation::Timeline timeline{.part = 0, .channel = 0};
    for (std::size_t i = 0; i < ticks.size(); ++i)
        timeline.keys.push_back({ticks[i], float(i % 3) * 10 + float(ticks[i]) / 7});
    return timeline;
}

// The value between the last key at or before `tick` and the one after it, found by looking at every key.
float ByEveryKey(const Animation::Timeline& timeline, int tick) {
    const auto& keys = timeline.keys;
    std::size_t next = 0;
    while (next < keys.size() && keys[next].tick <= tick) ++next;
    if (next == 0) return keys.front().value;
    if (next == keys.size()) return keys.back().value;
    const TimelineKey &last = keys[next - 1], &after = keys[next];
    return Lerp(last.value, after.value, float(tick - last.tick) / float(after.tick - last.tick));
}

// However a timeline's keys are spread over its span, steady or bunched, a tick reads the two keys around it.
TEST(Timeline, EveryTickReadsTheKeysAroundIt) {
    std::vector<int> steady, bunchedLate{0};
    for (int tick = 0; tick <= 600; tick += 6) steady.push_back(tick);
    for (int tick = 570; tick <= 600; ++tick) bunchedLate.push_back(tick);
    const std::vector<std::vector<int>> spreads{
        steady, bunchedLate, {0, 1, 2, 3, 4, 5, 600}, {-40, -39, 0, 0, 0, 2, 300, 301, 301, 302, 600}, {10}, {10, 20},
    };
    for (const auto& ticks : spreads) {
        const Animation::Timeline timeline = KeysAt(ticks);
        for (int tick = ticks.front() - 5; tick <= ticks.back() + 5; ++tick)
            ASSERT_EQ(timeline.ValueAt(tick), ByEveryKey(timeline, tick)) << "tick " << tick << " of " << ticks.size();
    }
}

} // namespace
} // namespace engine
