/*
 * Base for converters that react to single keys. A derived class fills the table of handlers, has
 * the reader load a file and then calls ConvertEvent, which calls back once a note's end is known.
 * Handlers must therefore be registered before that call.
 */
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "midi2chart/midi_reader.h"

namespace MIDI {

// Pairs note-ons with note-offs and hands each finished note to the callback registered for its key.
class MidiConverterBase {
public:
    // Positions are in ticks from the start of the song. The channel is that of the note-on.
    struct NoteEvent {
        int channel;
        int keyType;
        int startVelocity;
        int endVelocity;
        int startPos;
        int endPos;
    };
    using NoteEventCallback = std::function<void(const NoteEvent&)>;
    using ControllerEventCallback = std::function<void(int pos, int data1, int data2)>;

    MidiConverterBase() = default;
    MidiConverterBase(const MidiConverterBase&) = delete;
    MidiConverterBase& operator=(const MidiConverterBase&) = delete;
    virtual ~MidiConverterBase() = default;

    virtual void AddCheckList() {}
    virtual bool ReadMidiFile(const std::filesystem::path& midiPath, const std::string& fileName) { return false; }
    virtual bool SaveDate(const std::filesystem::path& savePath, const std::filesystem::path& outputPath,
                          const std::string& fileName) {
        return false;
    }

protected:
    // Dispatches what the reader holds.
    void ConvertEvent();

    // Also serves as a filter: note-ons of keys that are not in it are dropped.
    std::map<int, NoteEventCallback> _noteCheckList;
    ControllerEventCallback _controllerCallback;
    MidiReader _midiReader;

private:
    struct MidiEventInfo {
        int channel;
        int pos;
        int velocity;
    };

    void Dispatch(const ChannelMessage& message, int pos);

    // The latest note-on of each key, whatever its channel.
    std::map<int, MidiEventInfo> _onNoteInfo;
};

} // namespace MIDI
