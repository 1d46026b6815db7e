#include "arranger/authoring_file.h"

#include <algorithm>
#include <map>
#include <utility>

#include "midi2chart/midi_reader.h"
#include "midi2chart/note_table.h"

namespace arranger {
namespace {

using MIDI::Bytes;
using MIDI::MidiReader;
using sound::TuneNote;

// Room for the start note, and a whole number of tiles because boxes and potions sit on the tile grid.
constexpr int kLeadIn = 3 * kTile;

constexpr int kTapVelocity = 40;
constexpr int kHoldVelocity = 80;
constexpr int kMarkerVelocity = 82; // any higher would give an event note a sample

// A sound goes to the lane note of its own channel.
constexpr int kMainChannel = 0;
constexpr int kSecondThumbChannel = 1;
constexpr int kEventChannel = 15;

// The converter knows one pending note per key, so a note must end before its key is struck again.
void CutOverlaps(std::vector<TuneNote>& notes) {
    std::ranges::stable_sort(notes, {}, &TuneNote::start);
    std::map<int, TuneNote*> last;
    for (auto& note : notes)
        if (auto* before = std::exchange(last[note.key], &note)) before->end = std::min(before->end, note.start);
}

std::vector<TuneNote> Notes(const Arrangement& arrangement) {
    std::vector<TuneNote> notes{{kMainChannel, MIDI::kStartKeys[0], kMarkerVelocity, 0, kTile}};
    const auto add = [&notes](int channel, int key, int velocity, int start, int end) {
        notes.push_back({channel, key, velocity, kLeadIn + start, kLeadIn + end});
    };
    // Ending first puts an event before the notes of its tick in the chart.
    for (int step : arrangement.steps) add(kEventChannel, MIDI::kEventKey, kMarkerVelocity, step, step + kTile / 2);

    for (const auto& stroke : arrangement.strokes) {
        for (int lane : stroke.lanes)
            add(lane == stroke.lanes.back() ? kMainChannel : kSecondThumbChannel, MIDI::kLaneKeys[lane],
                stroke.gesture == Gesture::Hold ? kHoldVelocity : kTapVelocity, stroke.start, stroke.end);
        for (const auto& sound : stroke.sounds)
            add(sound.secondThumb ? kSecondThumbChannel : kMainChannel, sound.key, sound.velocity, sound.start,
                sound.end);
    }
    CutOverlaps(notes);
    return notes;
}

void PutNumber(Bytes& bytes, std::size_t value, int byteCount) {
    while (byteCount-- > 0) bytes.push_back(static_cast<std::uint8_t>(value >> 8 * byteCount));
}

void PutVariableLength(Bytes& bytes, int value, int continued = 0) {
    if (value >= MidiReader::StatusFlag) PutVariableLength(bytes, value >> MidiReader::Shift, MidiReader::StatusFlag);
    PutNumber(bytes, value % MidiReader::StatusFlag | continued, 1);
}

Bytes TrackData(const std::vector<TuneNote>& notes) {
    // Tick, status, key and velocity. Sorted, a note-off comes before a note-on of the same tick.
    std::vector<std::array<int, 4>> events;
    for (const auto& note : notes) {
        events.push_back(
            {note.start, static_cast<int>(MIDI::ChannelCommand::NoteOn) | note.channel, note.key, note.velocity});
        events.push_back({note.end, static_cast<int>(MIDI::ChannelCommand::NoteOff) | note.channel, note.key, 0});
    }
    std::ranges::sort(events);

    Bytes bytes;
    int now = 0;
    for (const auto& [tick, status, key, velocity] : events) {
        PutVariableLength(bytes, tick - std::exchange(now, tick));
        for (int byte : {status, key, velocity}) PutNumber(bytes, byte, 1);
    }
    bytes.insert(bytes.end(), {0, 0xFF, static_cast<std::uint8_t>(MIDI::MetaType::EndOfTrack), 0});
    return bytes;
}

} // namespace

Bytes AuthoringFile(const Arrangement& arrangement) {
    const auto track = TrackData(Notes(arrangement));
    Bytes file(MidiReader::FileHeaderID.begin(), MidiReader::FileHeaderID.end());
    PutNumber(file, 0, MidiReader::FormatByteCount);
    PutNumber(file, 1, MidiReader::TrackCountByteCount);
    PutNumber(file, sound::kTicksPerQuarter, MidiReader::DivisionByteCount);
    file.insert(file.end(), MidiReader::TrackHeaderID.begin(), MidiReader::TrackHeaderID.end());
    PutNumber(file, track.size(), MidiReader::LengthByteCount);
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

} // namespace arranger
