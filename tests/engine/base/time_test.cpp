#include "engine/base/time.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Time, AStallCountsOnlyInPartButAFrameAtTheIdleRateCountsInFull) {
    Time::SetIdleFrameRate(0);
    Time::Advance(1);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), Time::kMaxDelta);
    Time::SetIdleFrameRate(1);
    Time::Advance(1);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 1);
    // Still a stall, however slow the screen's idle rate.
    Time::Advance(10);
    EXPECT_LT(Time::UnscaledDelta(), 2);
    Time::SetIdleFrameRate(0);
}

} // namespace
} // namespace engine
