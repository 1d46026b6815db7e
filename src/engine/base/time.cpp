#include "engine/base/time.h"

#include <algorithm>

#include "engine/base/math.h"

namespace engine {

void Time::Advance(double elapsed) {
    constexpr float kSmoothing = 0.2f;
    static float smoothed = 0;

    // A frame at a screen's idle rate comes late on purpose, and its time counts in full: else a wait or a tween
    // would last several times as long while nobody touches the screen.
    constexpr float kIdleSlack = 1.5f;
    const float most = _idleFrameRate > 0 ? std::max(kMaxDelta, kIdleSlack / float(_idleFrameRate)) : kMaxDelta;
    _unscaledDelta = std::clamp(float(elapsed), 0.f, most);
    smoothed = _frameCount == 0 ? _unscaledDelta : Lerp(smoothed, _unscaledDelta, kSmoothing);
    _delta = _unscaledDelta * _scale;
    _smoothDelta = smoothed * _scale;
    _now += _delta;
    _unscaled += _unscaledDelta;
    _real += elapsed;
    ++_frameCount;
}

} // namespace engine
