#include "engine/app/frame_pacing.h"

#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/base/time.h"
#include "engine/input/input.h"

namespace engine {
namespace {

// In milliseconds from the last frame. Each wait lasts a millisecond, and `touch` comes during the `touchAt`th.
double Await(int touchAt = -1, void (*touch)() = nullptr) {
    const double start = Clock::Seconds();
    int waits = 0;
    return (AwaitNextFrame(start,
                           [&](double seconds) {
                               if (waits++ == touchAt) touch();
                               Clock::Advance(std::min(seconds, 0.001));
                           }) -
            start) *
           1000;
}

TEST(FramePacing, ATouchThatBeginsOrEndsIsAnsweredAtOnceAndOtherwiseTheFrameComesOnTime) {
    Time::SetTargetFrameRate(60);
    Input::BeginFrame();
    EXPECT_NEAR(Await(), 1000 / 60.0, 1e-6);
    EXPECT_NEAR(Await(4, [] { Input::Press(1, {10, 10}); }), 5, 1e-6);
    Input::BeginFrame();
    // A finger that only stays down does not hurry the frames.
    EXPECT_NEAR(Await(), 1000 / 60.0, 1e-6);
    EXPECT_NEAR(Await(2, [] { Input::Release(1); }), 3, 1e-6);
    Input::BeginFrame();
    EXPECT_NEAR(Await(9, [] { Input::PressBack(); }), 10, 1e-6);
}

TEST(FramePacing, AScreenLeftUntouchedSlowsToItsIdleRateAndATouchStillComesAtOnce) {
    Time::SetTargetFrameRate(60);
    Time::SetIdleFrameRate(20);
    Input::Press(2, {10, 10});
    Input::BeginFrame();
    EXPECT_NEAR(Await(), 1000 / 60.0, 1e-6);
    Input::Release(2);
    Input::BeginFrame();
    Input::BeginFrame();
    EXPECT_FALSE(Time::IsIdle());
    Clock::Advance(kIdleAfter);
    EXPECT_NEAR(Await(), 1000 / 20.0, 1e-6);
    EXPECT_TRUE(Time::IsIdle());
    // The frame that a touch wakes is no idle one.
    EXPECT_NEAR(Await(7, [] { Input::Press(3, {10, 10}); }), 8, 1e-6);
    EXPECT_FALSE(Time::IsIdle());
    Input::BeginFrame();
    EXPECT_NEAR(Await(), 1000 / 60.0, 1e-6);
    Input::Release(3);
    Input::BeginFrame();
    Time::SetIdleFrameRate(0);
    Clock::Advance(kIdleAfter);
    EXPECT_NEAR(Await(), 1000 / 60.0, 1e-6);
}

TEST(FramePacing, AScreenThatChangesItsIdleRateByItselfIsShownAtTheFullRateForAWhile) {
    Time::SetTargetFrameRate(60);
    Time::SetIdleFrameRate(10);
    Input::BeginFrame();
    Await();
    Clock::Advance(kIdleAfter);
    EXPECT_NEAR(Await(), 100, 1e-6);
    // A popup opens on its own, and the screen asks for fewer frames under it.
    Time::SetIdleFrameRate(5);
    EXPECT_NEAR(Await(), 1000 / 60.0, 1e-6);
    Clock::Advance(kIdleAfter);
    EXPECT_NEAR(Await(), 200, 1e-6);
    Time::SetIdleFrameRate(0);
}

} // namespace
} // namespace engine
