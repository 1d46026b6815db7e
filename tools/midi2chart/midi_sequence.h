/*
 * Plain data for a parsed MIDI file: a sequence holds tracks, a track holds events, and an event
 * pairs a message variant with its delay.
 */
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

namespace MIDI {

using Bytes = std::vector<std::uint8_t>;

enum class ChannelCommand : std::uint8_t {
    NoteOff = 0x80,
    NoteOn = 0x90,
    PolyPressure = 0xA0,
    Controller = 0xB0,
    ProgramChange = 0xC0,
    ChannelPressure = 0xD0,
    PitchWheel = 0xE0,
};

// In MIDI these two commands have one data byte and the others here have two, so a reader must ask
// before it takes the second.
constexpr bool HasSecondDataByte(ChannelCommand command) {
    return command != ChannelCommand::ProgramChange && command != ChannelCommand::ChannelPressure;
}

enum class MetaType : std::uint8_t { Text = 0x01, Marker = 0x06, EndOfTrack = 0x2F, Tempo = 0x51 };

struct ChannelMessage {
    ChannelCommand command;
    int channel = 0;
    int data1 = 0;
    int data2 = 0;
};

struct MetaMessage {
    MetaType type;
    Bytes data;
};

struct SysExMessage {
    Bytes data;
};

// Empty for a status that carries no message.
using Message = std::variant<std::monostate, ChannelMessage, MetaMessage, SysExMessage>;

struct MidiEvent {
    Message message;
    // Counted from the event before it in the track, so absolute time is a running sum.
    int deltaTicks = 0;
};

using Track = std::vector<MidiEvent>;

struct Sequence {
    int division = 0;
    std::vector<Track> tracks;
};

} // namespace MIDI
