#include "engine/app/frame_pacing.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/time.h"
#include "engine/input/input.h"

namespace engine {

double AwaitNextFrame(double due, const std::function<void(double seconds)>& wait) {
    const bool idle = Time::IdleFrameRate() > 0 && Clock::Seconds() - Input::LastTouched() >= kIdleAfter;
    const int rate = idle ? Time::IdleFrameRate() : Time::TargetFrameRate();
    const double next = std::max(due + (rate > 0 ? 1.0 / rate : 0), Clock::Seconds());
    for (double left; !Input::IsWaiting() && (left = next - Clock::Seconds()) > 0;) wait(left);
    return std::min(next, Clock::Seconds());
}

} // namespace engine
