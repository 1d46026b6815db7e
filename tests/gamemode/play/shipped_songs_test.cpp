#include <complex>
#include <fstream>
#include <numbers>

#include "data/save/off_line_data_manager.h"
#include "gamemode/play/song_fixture.h"

namespace test {
namespace {

using testing::Each;
using testing::HasSubstr;

class ShippedSong : public SongTest, public testing::WithParamInterface<int> {};

// The ticks at which each sample of the chart is due, by its address.
std::map<std::string, std::multiset<int>> Schedule(const GuitarJsonData& chart, InstrumentType instrument) {
    std::map<std::string, std::multiset<int>> schedule;
    for (const GuitarNoteInfo& note : chart.GuitarNoteList) {
        if (!note.IsPlayable()) continue; // the play never sounds the start note, and an event carries no sample
        for (const GuitarSoundInfo& sound : note.SoundInfoList) {
            const auto address =
                AddressableLoader::GetAssetPath(FXSoundPath(sound.Sound, instrument).value(), AssetFolder::Sound);
            schedule[address].insert(note.StartTick + sound.StartTick);
        }
    }
    return schedule;
}

// How strongly a MIDI key sounds in a tenth of a second of the mix.
double Strength(const std::vector<float>& stereo, double seconds, int key) {
    constexpr int kFrames = AudioDevice::kRate / 10;
    constexpr double kTurn = 2 * std::numbers::pi;
    const double step = kTurn * 440 * std::exp2((key - 69) / 12.0) / AudioDevice::kRate;
    const size_t first = size_t(seconds * AudioDevice::kRate);
    std::complex<double> sum;
    for (int i = 0; i < kFrames; ++i) {
        const double window = 1 - std::cos(kTurn * i / kFrames);
        sum += window * stereo.at(2 * (first + i)) * std::polar(1.0, step * i);
    }
    return std::abs(sum);
}

// When the player strikes the first note, in seconds of the recording, and the seconds of a tick until the tempo
// changes.
struct Strikes {
    double first = 0;
    double tickTime = 0;
    int firstTick = 0;
};

// Until the tempo first changes, four notes in five sound at their strike, above their neighbour a semitone up and
// louder than just before; the others may hide under an accompaniment that rings on. The mix stays clear of the limit.
void ExpectMelodyAtItsTimes(const GuitarJsonData& chart, const Strikes& strikes, const std::vector<float>& mix) {
    int heard = 0, clear = 0, lastKey = 0;
    for (const GuitarNoteInfo& note : chart.GuitarNoteList) {
        if (note.NoteType == NoteType::Event) break;
        if (!note.IsPlayable()) continue;
        int key = 0;
        for (const GuitarSoundInfo& sound : note.SoundInfoList) {
            if (sound.StartTick == 0) key = std::max(key, GetSampleInfo(sound.Sound)->key);
        }
        const double at = strikes.first + strikes.tickTime * (note.StartTick - strikes.firstTick);
        const double strength = Strength(mix, at + 0.03, key);
        // A repeated key may still ring from its last strike.
        const bool rises = key == lastKey || strength > Strength(mix, at - 0.1, key);
        clear += rises && strength > 2 * Strength(mix, at + 0.03, key + 1);
        lastKey = key;
        ++heard;
    }
    EXPECT_GT(heard, 10);
    EXPECT_GE(clear, heard * 4 / 5) << "of " << heard;
    EXPECT_LT(std::ranges::max(mix), 0.95f);
    EXPECT_GT(std::ranges::min(mix), -0.95f);
}

TEST_P(ShippedSong, PlayedPerfectlyItSoundsWholeAndEarnsEverything) {
    const MusicInfoCSVData& song = *MusicInfoUtility::GetMusicInfoData(GetParam());
    const int gold = Player().Gold(), tickets = Player().Ticket();
    Enter(song.Index);
    auto schedule = Schedule(*DataManager::InGameInfo.InGameSkillData, InstrumentType(song.instrumentType));
    const int maxScore = DataManager::InGameInfo.InGameSkillData->MaxScore();
    AudioDevice::As().played.clear();

    Start();
    // The player strikes each note one tile before it reaches the bottom.
    Strikes strikes{.tickTime = Song().DivideTickTime(), .firstTick = Song().FirstPendingNote()->BaseStartTick()};
    strikes.first = strikes.tickTime * (Song().FirstPendingNote()->NoteStartTick() - 240) - Song().CurrentTime();
    AudioDevice::As().capture = true;
    Play();
    ASSERT_EQ(Song().EndType(), EndType::GameClear);
    ExpectMelodyAtItsTimes(*DataManager::InGameInfo.InGameSkillData, strikes, AudioDevice::As().captured);
    EXPECT_EQ(Song().BPM(), 120) << "bonus time's tempo";
    AwaitResult();
    EXPECT_EQ(Hud().GetBonusNoteGold(), song.BonusTiles);
    EXPECT_THAT(*Assets::ReadBytes("AssetBundle/Dynamic/NoteSkillData/MaxScore.csv"),
                HasSubstr(fmt::format("{},{}\n", song.MusicFileName, maxScore)));

    // Samples that are due together may swap within a frame or two, but never by half a tile.
    int latestTick = 0;
    for (const std::string& sample : SamplesPlayed()) {
        auto& ticks = schedule[sample];
        ASSERT_FALSE(ticks.empty()) << sample << " sounded too often";
        const int tick = ticks.extract(ticks.begin()).value();
        ASSERT_GT(tick, latestTick - 120) << sample;
        latestTick = std::max(latestTick, tick);
    }
    for (const auto& [sample, ticks] : schedule) EXPECT_TRUE(ticks.empty()) << sample << " was left out";

    OffLineDataManager::Instance().LoadGameData();
    const MusicInfo& record = *Player().MusicInfo.GetMusicInfo(song.Index);
    EXPECT_EQ(record.GetStar, 3);
    EXPECT_EQ(record.MaxScore, maxScore);
    EXPECT_GT(Player().Gold(), gold);
    EXPECT_GT(Player().Ticket(), tickets);
}

// Every row of the song table, read from its source before any test has loaded the tables.
std::vector<int> ShippedSongIndexes() {
    std::ifstream table(TESTS_DIR "/../content/tables/MusicInfo.csv");
    std::vector<int> indexes;
    std::string line;
    for (int row = 0; std::getline(table, line); ++row) {
        if (row >= 2) indexes.push_back(std::stoi(line));
    }
    return indexes;
}

INSTANTIATE_TEST_SUITE_P(All, ShippedSong, testing::ValuesIn(ShippedSongIndexes()));

TEST_F(SongTest, APianoSongAfterAGuitarSongSoundsAsPiano) {
    Enter(kGuitarSong);
    Start();
    PlayNotes(12);
    EXPECT_THAT(SamplesPlayed(), Each(HasSubstr("/ClassicGuitar/")));
    // In mid-note, with samples still waiting for their turn.
    Song().OnClickQuit();
    ASSERT_TRUE(RunUntilScene("Lobby"));

    Assets::Override(ChartAddress(kPianoSong), Assets::ReadBytes(ChartAddress(kGuitarSong)));
    Enter(kPianoSong);
    AudioDevice::As().played.clear();
    Start();
    PlayNotes(20);
    EXPECT_GT(SamplesPlayed().size(), 20u);
    EXPECT_THAT(SamplesPlayed(), Each(HasSubstr("/Piano/")));
}

TEST_F(SongTest, TheReadyCountIsHeardUntilTheNotesCome) {
    Enter(kPianoSong);
    AudioDevice::As().capture = true;
    Start();
    const std::vector<float>& mix = AudioDevice::As().captured;
    constexpr size_t kFifth = 2 * AudioDevice::kRate / 5;
    ASSERT_GE(mix.size(), 9 * kFifth);
    for (size_t from = 0; from + kFifth <= 9 * kFifth; from += kFifth) {
        const auto part = std::span(mix).subspan(from, kFifth);
        EXPECT_GT(std::ranges::max(part), 0.005f) << "silent from " << double(from) / kFifth / 5 << " s";
    }
}

} // namespace
} // namespace test
