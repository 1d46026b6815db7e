/*
 * Reads a MIDI file into memory and decodes it into tracks of messages. All decoding goes through
 * one read position that only moves forward and is checked against the end of the data, so
 * truncated input ends in an exception. The public method turns exceptions and result codes into
 * one error text, and after a failure it leaves no half-read sequence behind.
 */
#include "midi2chart/midi_reader.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <stdexcept>

namespace MIDI {
namespace {

// A hundred times the longest song. The bound keeps an endless or absurd input from hanging the tool.
constexpr std::size_t kMaxFileSize = 1 << 20;
constexpr int kMaxVariableLengthBytes = 4;
constexpr int kSysEx = 0xF0;
constexpr int kSysExContinuation = 0xF7;
constexpr int kMeta = 0xFF;

bool IsEndOfTrack(const Message& message) {
    const auto* meta = std::get_if<MetaMessage>(&message);
    return meta && meta->type == MetaType::EndOfTrack;
}

} // namespace

bool MidiReader::ReadMidiFile(const std::filesystem::path& path) {
    *this = {};
    try {
        Load(path);
        switch (ReadSequence()) {
            case MidiReaderResult::Succ: return true;
            case MidiReaderResult::InValid_FileType: _error = "InValid_FileType"; break;
            case MidiReaderResult::InValid_FileFormat: _error = "InValid_FileFormat"; break;
        }
    } catch (const std::runtime_error& error) {
        _error = error.what();
    }
    _error = "Error : " + _error;
    // Tracks read before the failure are dropped, so a caller cannot take them for the whole song.
    _sequence = {};
    return false;
}

void MidiReader::Load(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // One byte more than allowed is requested, which is enough to tell a file that is too large
    // without reading the rest.
    _bytes.resize(kMaxFileSize + 1);
    file.read(reinterpret_cast<char*>(_bytes.data()), std::ssize(_bytes));
    // A file shorter than the buffer sets the fail bit, which is normal here, so only bad() counts
    // as an error.
    if (!file.is_open() || file.bad()) throw std::runtime_error("cannot read " + path.string());
    _bytes.resize(file.gcount());
}

MidiReaderResult MidiReader::ReadSequence() {
    for (int expected : FileHeaderID)
        if (ReadByte() != expected) return MidiReaderResult::InValid_FileType;
    // Checked after the header, so a large file of another kind is reported by its type and not
    // its size.
    if (_bytes.size() > kMaxFileSize) throw std::runtime_error("the file is larger than 1 MiB");

    const int format = ReadNumber(FormatByteCount);
    if (format > FormatMax) return MidiReaderResult::InValid_FileFormat;
    _format = static_cast<std::int16_t>(format);

    const int trackCount = ReadNumber(TrackCountByteCount);
    // Format 0 holds a single track by definition.
    if (_format == 0 && trackCount > 1) return MidiReaderResult::InValid_FileFormat;

    _sequence.division = ReadNumber(DivisionByteCount);
    for (int i = 0; i < trackCount; ++i) _sequence.tracks.push_back(ReadTrack());
    return MidiReaderResult::Succ;
}

// Searches byte by byte, which passes over other chunks between tracks. When no header follows,
// ReadByte throws and so ends the loop.
void MidiReader::FindTrackHeader() {
    for (std::size_t matched = 0; matched < TrackHeaderID.size();)
        matched = ReadByte() == TrackHeaderID[matched] ? matched + 1 : 0;
}

Track MidiReader::ReadTrack() {
    FindTrackHeader();
    // The End of Track event ends a track, not its stated length.
    for (int i = 0; i < LengthByteCount; ++i) ReadByte();

    Track track;
    std::int64_t ticks = 0;
    do {
        const int delta = ReadVariableLength();
        // Summed in 64 bits and limited to an int, so the position that ConvertEvent adds up in an
        // int cannot overflow.
        ticks += delta;
        if (ticks > std::numeric_limits<int>::max()) throw std::runtime_error("a track is too long");
        track.push_back({ReadMessage(), delta});
    } while (!IsEndOfTrack(track.back().message));
    return track;
}

Message MidiReader::ReadMessage() {
    const int status = ReadByte();
    // A byte below the status range is already the first data byte of a message that repeats the
    // last channel status. After 90 40 64, the bytes 43 64 are another note-on.
    if (status < StatusFlag) {
        if (_runningStatus == 0) throw std::runtime_error("running status before any status");
        return ReadChannelMessage(status);
    }
    if (status < kSysEx) {
        _runningStatus = status;
        return ReadChannelMessage(ReadByte());
    }
    if (status == kSysEx || status == kSysExContinuation) return SysExMessage{ReadData()};
    if (status == kMeta) return MetaMessage{static_cast<MetaType>(ReadByte()), ReadData()};
    return {};
}

// Takes command and channel from the running status, so the caller must have set it. A command
// with one data byte, such as a program change, gets 0 as its second.
ChannelMessage MidiReader::ReadChannelMessage(int data1) {
    const auto command = static_cast<ChannelCommand>(_runningStatus & ChannelMask);
    return {command, _runningStatus & ~ChannelMask, data1, HasSecondDataByte(command) ? ReadByte() : 0};
}

int MidiReader::ReadByte() {
    if (_position >= _bytes.size()) throw std::runtime_error("unexpected end of file");
    return _bytes[_position++];
}

// The highest byte comes first: 01 E0 is 256 + 224 = 480.
int MidiReader::ReadNumber(int byteCount) {
    int value = 0;
    for (int i = 0; i < byteCount; ++i) value = value << 8 | ReadByte();
    return value;
}

// Each byte carries seven bits, and its top bit says that another follows: 81 48 is 1 * 128 + 72 =
// 200. Four bytes make 28 bits at most, so the result is never negative.
int MidiReader::ReadVariableLength() {
    int value = 0;
    for (int i = 0; i < kMaxVariableLengthBytes; ++i) {
        const int byte = ReadByte();
        value = value << Shift | (byte & ~StatusFlag);
        if (byte < StatusFlag) return value;
    }
    throw std::runtime_error("a variable-length number is longer than 4 bytes");
}

Bytes MidiReader::ReadData() {
    const std::size_t length = ReadVariableLength();
    // Compared with what is left and not added to the position first, and checked before anything
    // is copied.
    if (length > _bytes.size() - _position) throw std::runtime_error("a message runs past the end of the file");
    const auto* first = _bytes.data() + _position;
    _position += length;
    return {first, first + length};
}

} // namespace MIDI
