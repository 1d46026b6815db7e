#include "core/tasks/wait_second.h"

namespace KVRT {

Wait WaitSecond::Get(float time) {
    constexpr float kStepCount = 101;
    if (time <= 0) return Wait::Frame();
    // In single precision: in double, 0.7f would come out as six tenths.
    const float tenths = time * 10.f;
    return Wait::Seconds(tenths < kStepCount ? std::trunc(tenths) * 0.1f : time);
}

} // namespace KVRT
