#include "engine/app/frame_pacing.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/time.h"
#include "engine/input/input.h"

namespace engine {
namespace {

int lastIdleRate = 0;
double idleRateChanged = 0;

} // namespace

double AwaitNextFrame(double due, const std::function<void(double seconds)>& wait) {
    // A screen that sets another idle rate has changed by itself (a popup came or went): that change is shown at the
    // full rate, as one that a touch made.
    if (Time::IdleFrameRate() != lastIdleRate) {
        lastIdleRate = Time::IdleFrameRate();
        idleRateChanged = Clock::Seconds();
    }
    const double still = Clock::Seconds() - std::max(Input::LastTouched(), idleRateChanged);
    const bool idle = Time::IdleFrameRate() > 0 && still >= kIdleAfter;
    const int rate = idle ? Time::IdleFrameRate() : Time::TargetFrameRate();
    const double next = std::max(due + (rate > 0 ? 1.0 / rate : 0), Clock::Seconds());
    for (double left; !Input::IsWaiting() && (left = next - Clock::Seconds()) > 0;) wait(left);
    Time::SetIdle(idle && !Input::IsWaiting());
    return std::min(next, Clock::Seconds());
}

} // namespace engine
