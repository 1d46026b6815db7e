// Every road out of a song's result answers its tap in that frame, and comes to its scene no later than it does once
// the goods have flown: they are saved and on the bar before any button is pressed, so nothing waits for them.

#include "data/state/game_clock.h"
#include "engine/app/application.h"
#include "engine/base/time.h"
#include "gamemode/play/song_fixture.h"
#include "ui/popup/loading_block_utility.h"

namespace test {
namespace {

enum class Ending { Failed, Challenge, Declined, DoubledAsVip };

struct Road {
    Ending ending;
    bool hasTickets; // for the tower's next object, so that the main button goes to build it
    const char* button;
    const char* scene;
};

// The lobby comes after the fade; a song's loading after the fade and the price's flight from the bar to the button.
constexpr double kToLobbySeconds = 0.5, kToSongSeconds = 4.2;

std::string Describe(const testing::TestParamInfo<Road>& info) {
    constexpr const char* kEndings[] = {"Failed", "Challenge", "Declined", "DoubledAsVip"};
    return fmt::format("{}{}{}", kEndings[int(info.param.ending)], info.param.hasTickets ? "WithTickets" : "",
                       info.param.button);
}

class ResultRoad : public SongTest, public testing::WithParamInterface<Road> {
protected:
    static constexpr int kNotes = 30;

    static void UseChart() {
        std::vector<GuitarNoteInfo> notes{{.NoteType = NoteType::Start}};
        for (int tile = 0; tile < kNotes; ++tile) {
            notes.push_back({.NoteLine = NoteLine(1 + tile % 2),
                             .NoteType = NoteType::Normal,
                             .StartTick = 3840 + tile * 240,
                             .EndTick = 3840 + (tile + 1) * 240,
                             .SoundInfoList = {{.Sound = FXSound::C3_6, .Volume = 1}}});
        }
        Assets::Override(ChartAddress(kPianoSong), GuitarJsonData{notes}.ToJson());
    }

    static void Finish(Ending ending) {
        if (ending == Ending::DoubledAsVip) {
            Player().VipSubscriptionEnd = GameClock::Now().AddDays(7);
            Player().SetVipSubscriber(true);
        }
        if (ending == Ending::Challenge) Player().CurrGameMode = GameModeType::ChallengeMode;
        // A perfect play earns its three stars on the song's own chart, against which its score is measured.
        const bool perfect = ending == Ending::Declined || ending == Ending::DoubledAsVip;
        if (!perfect) UseChart();
        Enter(kPianoSong);
        Start();
        if (ending == Ending::Failed) {
            PlayNotes(2);
        } else if (ending == Ending::Challenge) {
            PlayNotes(kNotes / 2);
            Miss();
        } else {
            Play();
        }
        AwaitResult();
        // The offer's close button takes a tap once it has faded in.
        if (ending == Ending::Declined) Press("DeclineDouble", 1.5);
        if (ending == Ending::DoubledAsVip) Press("DoubleAsVip");
    }

    static void Press(const char* button, double settleSeconds = 0) {
        ASSERT_TRUE(RunUntil([button] { return bool(FindPressable(button)); }, 30)) << button;
        RunSeconds(settleSeconds);
        Tap(FindPressable(button));
    }
};

TEST_P(ResultRoad, AnswersAtOnceAndTakesNoLongerThanOnceTheGoodsHaveFlown) {
    const Road road = GetParam();
    Player().AddGold(1000);
    Player().SetRealTicket(road.hasTickets ? 1000 : 0);
    Finish(road.ending);
    Press(road.button);
    EXPECT_TRUE(IsSceneInTransition() || LoadingBlockUtility::IsLoading()) << "no sign of the road in its frame";

    const std::int64_t tapped = Time::FrameCount();
    ASSERT_TRUE(RunUntil([&road] { return Scenes::ActiveName() == road.scene; }, 20)) << Scenes::ActiveName();
    const double seconds = (Time::FrameCount() - tapped) * Application::kStep;
    EXPECT_LE(seconds, std::string_view(road.scene) == "Lobby" ? kToLobbySeconds : kToSongSeconds);
}

INSTANTIATE_TEST_SUITE_P(EveryEnding, ResultRoad,
                         testing::Values(Road{Ending::Failed, false, "Home", "Lobby"},
                                         Road{Ending::Failed, false, "MainButton", "Loading"},
                                         Road{Ending::Failed, false, "Retry", "Loading"},
                                         Road{Ending::Challenge, true, "MainButton", "Lobby"},
                                         Road{Ending::Challenge, true, "NextSong", "Loading"},
                                         Road{Ending::Challenge, true, "Retry", "Loading"},
                                         Road{Ending::Declined, true, "MainButton", "Lobby"},
                                         Road{Ending::Declined, true, "NextSong", "Loading"},
                                         Road{Ending::DoubledAsVip, false, "NextSong", "Loading"},
                                         Road{Ending::DoubledAsVip, false, "Home", "Lobby"}),
                         Describe);

} // namespace
} // namespace test
