/*
 * Reads a MIDI file into one list of notes with cleaned-up start ticks, together with the tempo,
 * length, setup messages and step marks. The tracks are read one after another into the same tune,
 * each counting its ticks from 0, and the notes are sorted by start only once all tracks are in.
 */
#include "sound/tune.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string_view>

#include "midi2chart/midi_reader.h"

namespace sound {
namespace {

using namespace MIDI;

// abc2midi starts every note a tick late, staggers the notes of a chord and pads the end of a track.
constexpr int kLateness = 1;
constexpr int kChordStagger = 10;
constexpr int kEndGrid = 120;

void ReadMeta(const MetaMessage& meta, int tick, Tune& tune) {
    const auto& data = meta.data;
    // The three bytes hold microseconds per quarter, highest byte first: 500000 gives 120 beats a
    // minute. A tune has one tempo, so the last one read counts.
    if (meta.type == MetaType::Tempo && data.size() == 3)
        tune.bpm = std::round(60e6 / (data[0] << 16 | data[1] << 8 | data[2]));
    if (meta.type == MetaType::Text && std::ranges::equal(data, std::string_view("%step"))) tune.steps.push_back(tick);
    // Rounds down to the grid, so an end at tick 1930 gives 1920. The longest track sets the
    // length.
    if (meta.type == MetaType::EndOfTrack) tune.length = std::max(tune.length, tick / kEndGrid * kEndGrid);
}

void ReadTrack(const Track& track, Tune& tune) {
    std::map<int, TuneNote> sounding;
    int tick = 0;
    // Far enough back that a note on tick 0 still begins a new chord.
    int lastNoteOn = -kEndGrid;
    int onset = 0;
    for (const auto& event : track) {
        // Deltas add up over every event, including those skipped below.
        tick += event.deltaTicks;
        if (const auto* meta = std::get_if<MetaMessage>(&event.message)) ReadMeta(*meta, tick, tune);
        const auto* message = std::get_if<ChannelMessage>(&event.message);
        if (!message) continue;

        if (message->command == ChannelCommand::NoteOn) {
            // The gap is measured from the previous strike, not from the first of the chord.
            // Strikes at 481, 486 and 491 all start at 480.
            if (tick - lastNoteOn > kChordStagger) onset = std::max(0, tick - kLateness);
            lastNoteOn = tick;
            sounding[message->data1] = {message->channel, message->data1, message->data2, onset};
        } else if (message->command != ChannelCommand::NoteOff) {
            tune.setup.push_back(*message);
        } else if (auto note = sounding.extract(message->data1)) {
            note.mapped().end = tick;
            tune.notes.push_back(note.mapped());
        }
    }
}

} // namespace

Tune Tune::Read(const std::filesystem::path& midiFile) {
    MidiReader reader;
    if (!reader.ReadMidiFile(midiFile)) throw std::runtime_error(reader.Error());
    if (reader.GetSequence().division != kTicksPerQuarter) throw std::runtime_error("a quarter must be 480 ticks");

    Tune tune;
    for (const auto& track : reader.MidiTracks()) ReadTrack(track, tune);
    // Notes were added in the order they ended. The stable sort keeps that order among equal
    // starts.
    std::ranges::stable_sort(tune.notes, {}, &TuneNote::start);
    return tune;
}

int Tune::Program() const {
    const auto found = std::ranges::find_if(setup, [](const ChannelMessage& message) {
        return message.command == ChannelCommand::ProgramChange && message.channel == 0;
    });
    return found == setup.end() ? 0 : found->data1;
}

} // namespace sound
