/*
 * Builds small MIDI files byte by byte, converts them and checks the chart, the messages and the
 * files written. Header, Chunk, Event and File make the bytes; the fixture saves them as song.mid
 * in a folder of its own and reads them with a new GuitarConverter. Two tests run the built
 * program as a separate process on the same input instead, and look at its exit code, its output
 * and its stderr.
 */
#include <fstream>
#include <random>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "midi2chart/guitar_converter.h"

namespace MIDI {
namespace {

using namespace KVRT;
using namespace std::string_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Start and end are ticks from the beginning of the song. The channel comes last so that most
// notes can leave it out.
struct Note {
    int key, velocity, start, end, channel = 0;
};

// The last two bytes are 0x01E0, 480 ticks to a quarter note. Format and track count fill just the
// low byte of their fields.
std::string Header(int format, int tracks) {
    return "MThd\0\0\0\6\0"s + char(format) + '\0' + char(tracks) + "\x01\xE0";
}

// The length field stays 0, so a track's end has to be found by the End of Track event, FF 2F 00,
// added here.
std::string Chunk(const std::string& events) {
    return "MTrk\0\0\0\0"s + events + "\0\xFF\x2F\0"s;
}

// The delta takes two bytes of seven bits, the first with its high bit set, which reaches up to
// 16383: 9000 becomes C6 28, for 70 * 128 + 40.
std::string Event(int delta, int status, int key, int velocity) {
    return {char(0x80 | delta >> 7), char(delta & 0x7F), char(status), char(key), char(velocity)};
}

// One track for each note, followed by the two event notes that every chart needs.
std::string File(std::vector<Note> notes, int eventNotes = 2) {
    // These lie at tick 9000, behind the tests' own notes, and come last in the file, so the
    // indexes of the notes under test don't shift.
    for (int i = 0; i < eventNotes; ++i) notes.push_back({25, 82, 9000 + i, 9001 + i, 15});
    auto file = Header(1, static_cast<int>(notes.size()));
    for (const auto& n : notes)
        file += Chunk(Event(n.start, 0x90 | n.channel, n.key, n.velocity) + Event(n.end - n.start, 0x80, n.key, 0));
    return file;
}

// The process id in the folder's name keeps test processes that run side by side out of each
// other's files. The folder must be declared before the input, whose path is built from it.
class Midi2Chart : public testing::Test {
protected:
    Midi2Chart() { std::filesystem::create_directories(folder); }
    ~Midi2Chart() override { std::filesystem::remove_all(folder); }

    bool Convert(const std::string& bytes) {
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // disk before the converter opens the file.
        std::ofstream(input, std::ios::binary) << bytes;
        // A new converter each time, so no chart or error is left from the call before. References
        // from NoteAt end with it.
        return converter.emplace(folder / "Log").ReadMidiFile(input, "song");
    }
    const GuitarNoteInfo& NoteAt(int index) const { return converter->Chart().GuitarNoteList.at(index); }

    int RunProgram(const std::filesystem::path& in, const std::filesystem::path& out) const {
        // The quotes keep a path with blanks, such as "below a file", in one piece. Each run
        // overwrites stderr.
        const auto command =
            fmt::format("'{}' '{}' '{}' 2>'{}/stderr'", MIDI2CHART, in.c_str(), out.c_str(), folder.c_str());
        const int status = std::system(command.c_str());
        return WEXITSTATUS(status);
    }
    // A file that does not exist reads as an empty string.
    std::string Text(const std::string& name) const {
        return (std::ostringstream() << std::ifstream(folder / name).rdbuf()).str();
    }

    std::filesystem::path folder = testing::TempDir() + fmt::format("midi2chart_{}", getpid());
    std::filesystem::path input = folder / "song.mid";
    std::optional<GuitarConverter> converter;
};

TEST_F(Midi2Chart, KeyAndVelocityChooseLaneAndKind) {
    // Velocities 49, 50, 100 and 101 stand on both sides of the limits: 50 to 100 gives a long
    // note. The sixth note checked below is the first event note from File.
    ASSERT_TRUE(Convert(File({{17, 49, 0, 9}, {19, 50, 0, 9}, {21, 100, 0, 9}, {23, 101, 0, 9}, {26, 5, 0, 9}})));
    using enum NoteType;
    const NoteType kinds[] = {Normal, Long, Long, Normal, Start, Event};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(NoteAt(i).NoteType, kinds[i]) << i;
        EXPECT_EQ(static_cast<int>(NoteAt(i).NoteLine), i < 4 ? i + 1 : 0);
    }
    EXPECT_EQ(NoteAt(4).SoundInfoList.at(0).Sound, FXSound::D0);
    EXPECT_EQ(NoteAt(5).SoundInfoList.at(0).Sound, FXSound::None);
}

TEST_F(Midi2Chart, KeyAndVelocityChooseSampleAndVolume) {
    const struct {
        int key, velocity, id;
        float volume;
    } cases[] = {{60, 115, 254, 0.5f}, {60, 81, 247, 0.8f}, {60, 124, 256, 0.6f}, {60, 101, 253, 0.1f},
                 {28, 115, 9, 0.5f},   {37, 95, 17, 0.95f}, {96, 127, 566, 1},    {31, 40, 4, 0.4f}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Convert(File({{17, 40, 100, 340}, {c.key, c.velocity, 110, 500}})));
        // Both ticks count from the play note's start at 100: 110 becomes 10 and 500 becomes 400,
        // although the play note itself ends at 340.
        EXPECT_THAT(NoteAt(0).SoundInfoList,
                    ElementsAre(GuitarSoundInfo{0, static_cast<FXSound>(c.id), 10, 400, c.volume}))
            << c.key << " at " << c.velocity;
    }
}

// The sound starts at 240. The second note is on another channel and the third ends at 240, which
// no longer covers it. The last two both do, and the one earlier in the file wins although it
// starts later.
TEST_F(Midi2Chart, ASoundGoesToTheFirstNoteOfItsChannelThatCoversIt) {
    ASSERT_TRUE(Convert(File({{24, 9, 0, 900},
                              {17, 40, 0, 900, 1},
                              {19, 40, 0, 240},
                              {21, 40, 200, 900},
                              {23, 40, 100, 900},
                              {60, 90, 240, 300}})));
    const std::size_t sounds[] = {1, 0, 0, 1, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(NoteAt(i).SoundInfoList.size(), sounds[i]) << i;
}

TEST_F(Midi2Chart, ReadsRunningStatusAndOnlyRealNoteOffsEndNotes) {
    // After a system exclusive, a program change and a text event, key 17 starts at tick 0.
    // Running status then starts key 19 at 16 and sends key 17 with velocity 0 at 32, which does
    // not end it, so it is missing from the chart. The real note-off at 40 ends key 19.
    const auto events =
        "\0\xF0\2ab\0\xC0\5\0\xFF\1\1x"s + Event(0, 0x90, 17, 40) + "\x10\x13\x28\x10\x11\0"s + Event(8, 0x80, 19, 0);
    Convert(Header(0, 1) + "junk" + Chunk(events));
    EXPECT_THAT(converter->Chart().GuitarNoteList,
                ElementsAre(GuitarNoteInfo{0, 0, NoteLine::Line_2, NoteType::Normal, 16, 40}));
}

TEST_F(Midi2Chart, SaysWhatIsWrongWithAFile) {
    std::string endless;
    // Each round waits 268,435,455 ticks, the most that four bytes hold. Eight rounds make
    // 2,147,483,640, just within a 32-bit int, and the ninth goes past it.
    for (int i = 0; i < 9; ++i) endless += "\xFF\xFF\xFF\x7F\xF8";
    const std::pair<std::string, std::string> cases[] = {
        {"", "unexpected end of file"},
        {"RIFF....", "Error : InValid_FileType"},
        {Header(3, 1), "Error : InValid_FileFormat"},
        {Header(0, 2), "Error : InValid_FileFormat"},
        {Header(0, 1) + Chunk("\0\x3C\x40"s), "running status before any status"},
        {Header(0, 1) + Chunk("\x80\x80\x80\x80\x01"), "longer than 4 bytes"},
        {Header(0, 1) + Chunk("\0\xFF\1\xFF\xFF\xFF\x7F"s), "past the end of the file"},
        {Header(0, 1) + Chunk(endless), "too long"},
        {File({}, 1), "song event note error, number of event notes 1"},
        {File({}, 3), "song event note error, number of event notes 3"},
        {File({{17, 40, 5, 5}}), "0Bad note status StartTick: 5 / EndTick : 5 / filePath : "},
        {File({{60, 115, 7, 9}}), "No play notes! SoundInfo StartTick: 7 / Sound : C3_8 / Volume : 0.5 / filePath : "},
    };
    for (const auto& [bytes, message] : cases) {
        EXPECT_FALSE(Convert(bytes)) << message;
        EXPECT_THAT(converter->Errors(), Contains(HasSubstr(message)));
        EXPECT_THAT(Text("Log/song.txt"), HasSubstr(message));
    }
}

TEST_F(Midi2Chart, DamagedFilesGiveAChartOrAMessage) {
    const auto good = File({{24, 9, 0, 9}, {17, 60, 480, 960}, {60, 90, 480, 700}, {96, 127, 500, 900}});
    for (std::size_t size = 0; size < good.size(); ++size) EXPECT_FALSE(Convert(good.substr(0, size))) << size;

    // The seed is fixed, so every run damages the same bytes. Odd rounds change up to two of them,
    // even rounds up to a hundred, and the 14 bytes of the header stay whole.
    std::mt19937 random(1);
    for (int round = 0; round < 600; ++round) {
        auto bytes = good;
        for (int damage = round % 2 ? 2 : 100; damage > 0; --damage)
            bytes[14 + random() % (bytes.size() - 14)] = static_cast<char>(random());
        EXPECT_EQ(Convert(bytes), converter->Errors().empty());
        // Saving has to work after a failed conversion too.
        EXPECT_TRUE(converter->SaveDate(folder / "song.bytes", folder, "song"));
    }
}

TEST_F(Midi2Chart, TheProgramWritesASortedChartAndAppendsItsScore) {
    // The notes are out of order on purpose. The chart must begin with the one at 0, and the sound
    // at 780 must come second in the note at 480, as 780 - 480 = 300.
    Convert(File({{17, 60, 480, 960}, {60, 90, 780, 800}, {62, 90, 480, 500}, {19, 40, 0, 240}}));
    EXPECT_EQ(RunProgram(input, folder / "out"), 0);
    EXPECT_EQ(RunProgram(input, folder / "out"), 0);
    EXPECT_EQ(Text("out/MaxScore.csv"), "song,5\nsong,5\n");

    const auto notes = GuitarJsonData::FromJson(Text("out/song.bytes")).value().GuitarNoteList;
    EXPECT_EQ(notes.at(0).StartTick, 0);
    EXPECT_EQ(notes.at(1).SoundInfoList.at(1).StartTick, 300);
}

TEST_F(Midi2Chart, TheProgramFailsWithTheReason) {
    // Called for the song.mid that it leaves behind, a file with nothing but the two event notes.
    Convert(File({}));
    EXPECT_EQ(RunProgram(input, input / "below a file"), 1);
    EXPECT_THAT(Text("stderr"), HasSubstr("cannot write"));
    // /dev/zero has no end, so the program must give up on it by itself.
    for (const auto& bad : {folder / "missing.mid", folder, std::filesystem::path("/dev/zero")}) {
        EXPECT_EQ(RunProgram(bad, folder / "out"), 1) << bad;
        EXPECT_THAT(Text("stderr"), HasSubstr("Error : "));
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "out/MaxScore.csv"));
}

} // namespace
} // namespace MIDI
