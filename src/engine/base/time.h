#pragma once

#include <cstdint>

namespace engine {

// Frame time, in seconds. It stands still during a frame.
class Time {
public:
    static constexpr float kPhysicsStep = 0.02f;
    // After a stall the game goes on where it was, and does not leap; a frame at the idle rate is no stall.
    static constexpr float kMaxDelta = 1.f / 3;

    static float Delta() { return _delta; }
    static float UnscaledDelta() { return _unscaledDelta; }
    // `Delta` without its jitter; over many frames it adds up to the same time.
    static float SmoothDelta() { return _smoothDelta; }

    // Since the start: scaled, unscaled, and unscaled with stalls counted in full.
    static double Now() { return _now; }
    static double Unscaled() { return _unscaled; }
    static double Real() { return _real; }
    static std::int64_t FrameCount() { return _frameCount; }

    // A new scale applies from the next frame.
    static float Scale() { return _scale; }
    static void SetScale(float scale) { _scale = scale; }

    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int rate) { _targetFrameRate = rate; }
    // A screen that may slow down when nobody touches it sets a lower rate here; 0 keeps the target rate.
    static int IdleFrameRate() { return _idleFrameRate; }
    static void SetIdleFrameRate(int rate) { _idleFrameRate = rate; }
    // Whether this frame came at the idle rate, nobody having touched the screen for a while.
    static bool IsIdle() { return _idle; }
    static void SetIdle(bool idle) { _idle = idle; }

    // Begins a frame that came `elapsed` after the last one.
    static void Advance(double elapsed);

private:
    static inline float _delta = 0, _unscaledDelta = 0, _smoothDelta = 0, _scale = 1;
    static inline double _now = 0, _unscaled = 0, _real = 0;
    static inline std::int64_t _frameCount = 0;
    static inline int _targetFrameRate = 60, _idleFrameRate = 0;
    static inline bool _idle = false;
};

} // namespace engine
