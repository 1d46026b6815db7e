#pragma once

#include "core/namespaces.h"

namespace KVRTUtility {

// The units of chart time. A quarter note is 480 ticks.
struct TickUnits {
    static constexpr int MIDI_BEAT_TIME = 1920;       // a measure
    static constexpr int MIDI_DIVIDE_BEAT_TIME = 240; // a tile
    static constexpr int MIDI_BEAT_DIVIDE_COUNT = 16;
};

} // namespace KVRTUtility
