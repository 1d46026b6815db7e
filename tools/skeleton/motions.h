#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/skeleton/pose.h"
#include "skeleton/step.h"

namespace skeleton {

// One step of an animation, settled for one part. It holds its first pose before its time and its last one after.
class Motion {
public:
    Motion(const Step& step, const Copy& copy);

    // Nothing for one that lasts as long as its animation does.
    std::optional<float> End() const;
    // Fixes its duration, if that is still open.
    void FitTo(float animationLength);
    // From now on it only holds the pose that it has at `time`.
    void Freeze(float time) { _frozenAt = _frozenAt.value_or(time); }
    // Adds its offsets to `pose` and multiplies its factors in.
    void AddTo(engine::PartPose& pose, float time) const;
    bool Moves(int channel) const { return _channels >> channel & 1; }

private:
    void ReadKeys(const Step& step, const Copy& copy, unsigned channels);
    void ReadShared(const Step& step, const Copy& copy);

    // Fills in a fresh pose, given the progress from 0 to 1.
    std::function<void(engine::PartPose&, float)> _shape;
    unsigned _channels = 0;
    float _start = 0, _times = 1, _phase = 0;
    std::optional<float> _duration, _frozenAt;
};

// For each channel the fewest keys that follow the motions closely; none where no motion moves it.
using BakedPart = std::array<std::vector<engine::TimelineKey>, engine::PartPose::ChannelCount>;
BakedPart Bake(std::span<const Motion> motions, float length);

} // namespace skeleton
