/*
 * Declares a reader that keeps a file's bytes, a position in them and the sequence they yield. The
 * private steps go from bytes to numbers, from numbers to messages and from messages to tracks.
 * Callers read a file first, look at the returned bool, and then take the tracks or the error.
 */
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "midi2chart/midi_sequence.h"

namespace MIDI {

enum class MidiReaderResult { Succ, InValid_FileType, InValid_FileFormat };

// Reads a Standard MIDI File. After a successful read the ticks of every track add up within an int.
class MidiReader {
public:
    // The last four bytes are the chunk length 6, high byte first, the same number as
    // FileHeaderLength.
    static constexpr std::array<std::uint8_t, 8> FileHeaderID{'M', 'T', 'h', 'd', 0, 0, 0, 6};
    static constexpr std::array<std::uint8_t, 4> TrackHeaderID{'M', 'T', 'r', 'k'};
    static constexpr int LengthByteCount = 4;
    static constexpr int FileHeaderLength = 6;
    static constexpr int FormatByteCount = 2;
    static constexpr int FormatMax = 2;
    static constexpr int TrackCountByteCount = 2;
    static constexpr int DivisionByteCount = 2;
    static constexpr int StatusFlag = 0x80;
    // Variable-length numbers carry seven bits a byte, high bits first: 0x81 0x00 is 1 << 7 | 0 =
    // 128.
    static constexpr int Shift = 7;
    // Keeps the command and drops the channel: 0x93 & 0xF0 is 0x90, a NoteOn.
    static constexpr int ChannelMask = 0xF0;
    static_assert(FormatByteCount + TrackCountByteCount + DivisionByteCount == FileHeaderLength);

    // On failure there are no tracks and Error() gives the reason.
    bool ReadMidiFile(const std::filesystem::path& path);

    const std::vector<Track>& MidiTracks() const { return _sequence.tracks; }
    const Sequence& GetSequence() const { return _sequence; }
    const std::string& Error() const { return _error; }

private:
    void Load(const std::filesystem::path& path);
    MidiReaderResult ReadSequence();
    void FindTrackHeader();
    Track ReadTrack();
    Message ReadMessage();
    ChannelMessage ReadChannelMessage(int data1);

    int ReadByte();
    int ReadNumber(int byteCount);
    int ReadVariableLength();
    Bytes ReadData();

    Bytes _bytes;
    std::size_t _position = 0;
    int _runningStatus = 0;
    std::int16_t _format = 0;
    Sequence _sequence;
    std::string _error;
};

} // namespace MIDI
