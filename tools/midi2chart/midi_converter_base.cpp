/*
 * Walks the tracks one after another, turns delta times into absolute ticks, and calls the handler
 * of a key when its note ends.
 */
#include "midi2chart/midi_converter_base.h"

namespace MIDI {

void MidiConverterBase::ConvertEvent() {
    for (const auto& track : _midiReader.MidiTracks()) {
        // Delta times count within a track, so each track starts again at 0.
        int pos = 0;
        for (const auto& event : track) {
            pos += event.deltaTicks;
            if (const auto* message = std::get_if<ChannelMessage>(&event.message)) Dispatch(*message, pos);
        }
    }
}

void MidiConverterBase::Dispatch(const ChannelMessage& message, int pos) {
    const int key = message.data1;
    switch (message.command) {
        case ChannelCommand::NoteOn:
            // Velocity 0 is a note-on like any other: authoring files need real note-offs.
            if (_noteCheckList.contains(key)) _onNoteInfo[key] = {message.channel, pos, message.data2};
            break;
        case ChannelCommand::NoteOff:
            // A note-off without a stored note-on is ignored. Only keys with a handler are stored,
            // so at() finds one. The channel is taken from the note-on.
            if (const auto pending = _onNoteInfo.find(key); pending != _onNoteInfo.end()) {
                const auto& on = pending->second;
                _noteCheckList.at(key)({on.channel, key, on.velocity, message.data2, on.pos, pos});
            }
            break;
        case ChannelCommand::Controller:
            if (_controllerCallback) _controllerCallback(pos, message.data1, message.data2);
            break;
        default: break;
    }
}

} // namespace MIDI
