// What an animation can change. The skeleton builder shares this file.
#pragma once

#include <array>
#include <cstdint>

namespace engine {

// Animations are baked onto this grid and only ever read on it, so a jump between two neighbouring ticks stays a jump.
inline constexpr int kTicksPerSecond = 240;

// One part's departure from its setup: the offsets add to it, the factors multiply it, and `Frame` picks the picture.
struct PartPose {
    enum Channel : std::uint8_t { X, Y, Rotation, Frame, ScaleX, ScaleY, Alpha, Red, Green, Blue, ChannelCount };

    static constexpr bool IsFactor(int channel) { return channel >= ScaleX; }

    float& operator[](int channel) { return values[channel]; }
    float operator[](int channel) const { return values[channel]; }

    float values[ChannelCount]{0, 0, 0, 0, 1, 1, 1, 1, 1, 1};
};

// A channel runs in a straight line from each key to the next.
struct TimelineKey {
    std::int32_t tick;
    float value;
};

} // namespace engine
