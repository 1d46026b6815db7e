#include "engine/base/time.h"

#include "engine/base/math.h"

namespace engine {

void Time::Advance(double elapsed) {
    constexpr float kSmoothing = 0.2f;
    static float smoothed = 0;

    _unscaledDelta = std::clamp(float(elapsed), 0.f, kMaxDelta);
    smoothed = _frameCount == 0 ? _unscaledDelta : Lerp(smoothed, _unscaledDelta, kSmoothing);
    _delta = _unscaledDelta * _scale;
    _smoothDelta = smoothed * _scale;
    _now += _delta;
    _unscaled += _unscaledDelta;
    _real += elapsed;
    ++_frameCount;
}

} // namespace engine
