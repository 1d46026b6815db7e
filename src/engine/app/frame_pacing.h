#pragma once

#include <functional>

namespace engine {

// Waits for the frame after the one due at `due` (in `Clock` seconds): at the target frame rate, or at once when a
// touch begins or ends meanwhile, so that it is answered without waiting out the frame. `wait(seconds)` waits up to
// that long and may come back early when something has happened. Answers when the next frame is due. A late frame is
// not made up for with a burst. When no finger has been down for `kIdleAfter` seconds, nor the screen changed its idle
// rate, frames come at the idle rate, if a screen set one: a touch still wakes the loop at once.
inline constexpr double kIdleAfter = 3;
double AwaitNextFrame(double due, const std::function<void(double seconds)>& wait);

} // namespace engine
