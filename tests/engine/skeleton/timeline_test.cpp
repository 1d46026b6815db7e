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

// Steady or bunched, over all of an animation of 600 ticks or a part of it, before it or past it.
std::vector<Animation::Timeline> Spreads() {
    std::vector<int> steady, bunchedLate{0};
    for (int tick = 0; tick <= 600; tick += 6) steady.push_back(tick);
    for (int tick = 570; tick <= 600; ++tick) bunchedLate.push_back(tick);
    const std::vector<std::vector<int>> spreads{
        steady, bunchedLate, {0, 1, 2, 3, 4, 5, 600}, {-40, -39, 0, 0, 0, 2, 300, 301, 301, 302, 600},
        {10},   {10, 20},    {200, 250, 260, 900},
    };
    std::vector<Animation::Timeline> timelines;
    for (const auto& ticks : spreads) timelines.push_back(KeysAt(ticks));
    return timelines;
}

// However a timeline's keys are spread, a tick reads the two keys around it, alone or in an animation.
TEST(Timeline, EveryTickReadsTheKeysAroundIt) {
    Animation animation{.duration = 600.f / kTicksPerSecond, .timelines = Spreads()};
    for (std::size_t i = 0; i < animation.timelines.size(); ++i) animation.timelines[i].part = int(i);
    std::vector<PartPose> pose(animation.timelines.size());
    for (int tick = -50; tick <= 950; ++tick) {
        if (tick >= 0) animation.Apply(float(tick) / kTicksPerSecond, pose);
        for (std::size_t i = 0; i < animation.timelines.size(); ++i) {
            const Animation::Timeline& timeline = animation.timelines[i];
            const float expected = ByEveryKey(timeline, tick);
            ASSERT_EQ(timeline.ValueAt(tick), expected) << "tick " << tick << " of timeline " << i;
            if (tick >= 0) ASSERT_EQ(pose[i][0], expected) << "applied at tick " << tick << " of timeline " << i;
        }
    }
}

} // namespace
} // namespace engine
