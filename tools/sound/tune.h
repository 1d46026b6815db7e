#pragma once

#include <filesystem>
#include <vector>

#include "midi2chart/midi_sequence.h"

namespace sound {

constexpr int kTicksPerQuarter = 480;

struct TuneNote {
    int channel = 0;
    int key = 0;
    int velocity = 0;
    int start = 0;
    int end = 0;

    int Length() const { return end - start; }
};

// A piece as abc2midi writes it, with its notes put back on their written ticks.
struct Tune {
    double bpm = 120;
    int length = 0;
    std::vector<TuneNote> notes;             // by start; the first voice plays on channel 0
    std::vector<MIDI::ChannelMessage> setup; // programs and controllers, which hold for the whole piece
    std::vector<int> steps;                  // where "%%step" lines stand

    static Tune Read(const std::filesystem::path& midiFile);

    double Seconds(int ticks) const { return ticks * 60 / (bpm * kTicksPerQuarter); }
    // The General MIDI program of the first voice.
    int Program() const;
};

} // namespace sound
