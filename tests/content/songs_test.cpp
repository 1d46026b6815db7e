// What note play takes for granted about every shipped song.
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "data/csv/csv_data_manager.h"
#include "engine/assets/assets.h"
#include "gamemode/chart/guitar_json_data.h"

namespace KVRT {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;

// The grid that the tests below measure in: no playable note after the first may be shorter than
// one tile, and free places are looked for tile by tile.
constexpr int kTile = TickUnits::MIDI_DIVIDE_BEAT_TIME;

std::string ChartFile(const std::string& name) {
    return Assets::ReadBytes("AssetBundle/Dynamic/NoteSkillData/" + name).value();
}

// Counts lanes from 0, so that a division by 2 gives the thumb (0 and 1 share one, 2 and 3 the
// other) and adding 2 modulo 4 gives the lane across.
int Lane(const GuitarNoteInfo& note) {
    return static_cast<int>(note.NoteLine) - 1;
}

struct Song {
    // Must stay the first member: the initializer of `chart` reads the file name from it. It
    // refers to the table's own row, so a Song must not outlive the loaded table.
    const MusicInfoCSVData& row;
    GuitarJsonData chart = GuitarJsonData::FromJson(ChartFile(row.MusicFileName + ".bytes")).value();
    std::vector<GuitarNoteInfo> playable;
    std::vector<int> steps;

    explicit Song(const MusicInfoCSVData& info) : row(info) {
        for (const auto& note : chart.GuitarNoteList) {
            if (note.IsPlayable()) playable.push_back(note);
            if (note.NoteType == NoteType::Event) steps.push_back(note.StartTick);
        }
    }

    // The seconds played at each of the three tempos.
    std::array<float, 3> Stretches() const {
        // Four marks bound three stretches. A chart with fewer than two steps makes `at` throw,
        // and `front` needs at least one playable note.
        const int marks[] = {playable.front().StartTick, steps.at(0), steps.at(1), playable.back().EndTick};
        std::array<float, 3> seconds{};
        // A second holds 8 * BPM ticks, which is 480 to a beat. At 120 BPM that is 960 ticks a
        // second, so 1920 ticks last 2 seconds.
        for (int i = 0; i < 3; ++i) seconds[i] = (marks[i + 1] - marks[i]) / (8 * row.BpmStep.at(i));
        return seconds;
    }

    // Both ends count: a note from 480 to 960 keeps its lane busy at 960 too.
    bool LaneIsBusy(int lane, int tick) const {
        return std::ranges::any_of(playable, [=](const GuitarNoteInfo& note) {
            return Lane(note) == lane && note.StartTick <= tick && tick <= note.EndTick;
        });
    }
};

template <class Check>
void ForEachSong(Check check) {
    auto& tables = CSVDataManager::Instance();
    tables.DefaultLoadCSVData();
    tables.LoadSyncCSVData();
    // An empty table would otherwise let the tests pass without checking a song.
    ASSERT_TRUE(tables.MUSICINFO.begin() != tables.MUSICINFO.end());
    for (const auto* row : tables.MUSICINFO) {
        SCOPED_TRACE(row->MusicFileName);
        check(Song(*row));
    }
}

TEST(ContentSongs, TheTableAgreesWithTheSourceAndTheConverter) {
    // The newline put in front lets the first line of the file match the pattern below, which
    // wants a line break on both sides.
    ForEachSong([scores = "\n" + ChartFile("MaxScore.csv")](const Song& song) {
        const auto& row = song.row;
        EXPECT_EQ(row.TotalScore, song.chart.MaxScore());
        EXPECT_THAT(scores, HasSubstr(fmt::format("\n{},{}\n", row.MusicFileName, row.TotalScore)));

        // The preview is recorded from the source, and should sound as the play does.
        std::ostringstream source;
        // A source that cannot be opened leaves the string empty, and the searches below then
        // fail.
        source << std::ifstream(TESTS_DIR "/../content/songs/" + row.MusicFileName + ".abc").rdbuf();
        const bool piano = row.instrumentType == static_cast<int>(InstrumentType::PIANO);
        // The line breaks on both sides make the whole line match, so a tempo of 90 is not found
        // in one of 900.
        EXPECT_THAT(source.str(), HasSubstr(fmt::format("\nQ:1/4={}\n", row.StartBpm())));
        EXPECT_THAT(source.str(), HasSubstr(piano ? "MIDI program 0\n" : "MIDI program 24\n"));
        EXPECT_EQ(row.MirrorOption, 1) << "rotating the lanes would break up the melody and the thumbs' halves";
    });
}

TEST(ContentSongs, ChartsRunFromAStartThroughTwoStepsToOneLastNote) {
    ForEachSong([](const Song& song) {
        const auto& notes = song.chart.GuitarNoteList;
        EXPECT_TRUE(std::ranges::is_sorted(notes, {}, &GuitarNoteInfo::StartTick));
        EXPECT_EQ(notes.at(0).NoteType, NoteType::Start);
        EXPECT_LT(notes[0].StartTick, notes.at(1).StartTick);
        EXPECT_TRUE(notes[1].IsPlayable()) << "a challenge restarts here";
        // The three others are the start and the two steps that divide the song.
        EXPECT_EQ(notes.size(), song.playable.size() + 3);
        EXPECT_TRUE(notes.back().IsPlayable());
        // Comparing with the neighbour would not do: a long note further back could still be held
        // when the last one starts.
        for (std::size_t i = 0; i + 1 < notes.size(); ++i) EXPECT_LE(notes[i].EndTick, notes.back().StartTick);

        for (const auto& note : notes) {
            EXPECT_FALSE(note.SoundInfoList.empty() || note.SoundInfoList[0].StartTick != 0)
                << "nothing sounds when the note at " << note.StartTick << " is touched";
            for (const auto& sound : note.SoundInfoList) {
                EXPECT_EQ(IsInstrumentSample(sound.Sound), note.NoteType != NoteType::Event);
                EXPECT_GE(sound.Volume, 0.4f);
            }
        }

        const auto seconds = song.Stretches();
        EXPECT_THAT(seconds, testing::Each(Ge(8)));
        EXPECT_THAT(seconds[0] + seconds[1] + seconds[2], AllOf(Ge(45), Le(90)));
        EXPECT_TRUE(std::ranges::is_sorted(song.row.BpmStep)) << "the tempo can only rise";
    });
}

TEST(ContentSongs, TwoThumbsCanPlayThem) {
    ForEachSong([](const Song& song) {
        const auto& notes = song.playable;
        const auto sameThumb = [&](std::size_t a, std::size_t b) { return Lane(notes[a]) / 2 == Lane(notes[b]) / 2; };
        // Needs i >= 1. At 100 BPM a second has 800 ticks, so 200 ticks between two starts are
        // 0.25 seconds and count as quick.
        const auto quickRepeat = [&](std::size_t i) {
            return sameThumb(i, i - 1) &&
                   (notes[i].StartTick - notes[i - 1].StartTick) / (8 * song.row.StartBpm()) < 0.3f;
        };
        for (std::size_t i = 1; i < notes.size(); ++i) {
            const auto& note = notes[i];
            SCOPED_TRACE(note.StartTick);
            EXPECT_GE(note.Length(), kTile);
            // The one overlap allowed is a chord: two notes of one tile that start together, one
            // for each thumb.
            const bool together = note.StartTick < notes[i - 1].EndTick;
            if (together) {
                EXPECT_TRUE(note.StartTick == notes[i - 1].StartTick && note.Length() == kTile) << "not a chord";
                EXPECT_FALSE(sameThumb(i, i - 1));
            }
            // Two notes that touch end to start in one lane would leave no moment to lift the
            // thumb.
            if (note.StartTick == notes[i - 1].EndTick) EXPECT_NE(note.NoteLine, notes[i - 1].NoteLine);
            if (i < 2) continue;
            EXPECT_GE(note.StartTick, notes[i - 2].EndTick) << "three notes at once";

            // A run that begins or ends in a chord is let off. Notes i - 2 to i need no look here,
            // since a chord among them already fails `sameThumb`.
            const bool inChord = (i >= 3 && notes[i - 3].StartTick == notes[i - 2].StartTick) ||
                                 (i + 1 < notes.size() && notes[i + 1].StartTick == note.StartTick);
            EXPECT_FALSE(!inChord && quickRepeat(i) && quickRepeat(i - 1)) << "three quick notes for one thumb";
        }
    });
}

TEST(ContentSongs, EveryStretchHasRoomForBoxesAndPotions) {
    ForEachSong([](const Song& song) {
        std::array<int, 3> places{};
        for (const auto& note : song.playable) {
            const int opposite = (Lane(note) + 2) % 4;
            // The remainder stays the same from step to step, so a note that starts off the grid
            // offers no place at all.
            for (int tick = note.StartTick; tick < note.EndTick && tick % kTile == 0; tick += kTile) {
                // Looks one tile back, at the tick and one tile ahead. A note of a tile or more
                // cannot slip between these, because its ends count as busy.
                const auto busy = [&](int offset) { return song.LaneIsBusy(opposite, tick + offset); };
                // The number of steps at or before the tick is the stretch: with steps at 4800 and
                // 9600, tick 4799 falls in stretch 0 and tick 4800 in stretch 1.
                if (!busy(-kTile) && !busy(0) && !busy(kTile))
                    ++places[std::ranges::upper_bound(song.steps, tick) - song.steps.begin()];
            }
        }
        EXPECT_THAT(places, testing::Each(Ge(8)));
    });
}

} // namespace
} // namespace KVRT
