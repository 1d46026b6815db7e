#pragma once

#include <vector>

#include "gamemode/chart/tick_units.h"
#include "sound/tune.h"

namespace arranger {

constexpr int kTile = KVRT::TickUnits::MIDI_DIVIDE_BEAT_TIME;

// A note of the tune with the velocity that makes the converter pick its sample and volume.
struct Sound {
    int key = 0;
    int velocity = 0;
    int start = 0;
    int end = 0;
    bool secondThumb = false; // the lower note of a chord
};

enum class Gesture { Tap, Hold, Chord };

// One thing for the player to do, with all that it sounds.
struct Stroke {
    Gesture gesture = Gesture::Tap;
    int start = 0;
    int end = 0;
    int key = 0; // the pitch that its lane follows
    std::vector<Sound> sounds;
    std::vector<int> lanes; // 0 to 3 from the left; two for a chord
};

struct Arrangement {
    std::vector<Stroke> strokes;
    std::vector<int> steps;
};

// Makes the tune's first voice the taps and holds, and hangs the other voices on them. An eighth note is one tile.
// Throws when the tune cannot be played.
Arrangement Arrange(const sound::Tune& tune);

} // namespace arranger
