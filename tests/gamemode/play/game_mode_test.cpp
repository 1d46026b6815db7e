// The rules of play, on small charts and with real touches.

#include <set>

#include "core/app/game_manager.h"
#include "core/scene/scene_base.h"
#include "data/queries/tower_queries.h"
#include "engine/app/application.h"
#include "engine/render/camera.h"
#include "gamemode/clock/auto_play_utility.h"
#include "gamemode/notes/guitar_long_note.h"
#include "gamemode/play/song_fixture.h"
#include "gamemode/sound/sound_manager.h"
#include "support/log_capture.h"

namespace test {
namespace {

using Notes = std::vector<GuitarNoteInfo>;
using Phase = GameModeManager::GameStateType;

// Ticks per tile, and the tick at which the first note starts: 3840 / 240 = 16 empty tiles come
// before it.
constexpr int kTile = 240, kFirstTick = 3840;

// `tile` counts from the first note. One sample starts in each of its tiles.
GuitarNoteInfo Note(int tile, int line, int tiles = 1) {
    // A sample's tick counts from its own note, not from the song. Note(2, 2, 3) starts at 3840 +
    // 480 = 4320, ends at 5040 and carries samples at 0, 240 and 480.
    GuitarNoteInfo note{.NoteLine = NoteLine(line),
                        .NoteType = tiles > 1 ? NoteType::Long : NoteType::Normal,
                        .StartTick = kFirstTick + tile * kTile,
                        .EndTick = kFirstTick + (tile + tiles) * kTile};
    for (int i = 0; i < tiles; ++i)
        note.SoundInfoList.push_back({.Sound = FXSound::C3_6, .StartTick = i * kTile, .Volume = 1});
    return note;
}

// As the converter writes it: a marker that carries one silent sound.
GuitarNoteInfo Step(int tile) {
    return {.Channel = 15,
            .NoteType = NoteType::Event,
            .StartTick = kFirstTick + tile * kTile,
            .EndTick = kFirstTick + tile * kTile + kTile / 2,
            .SoundInfoList = {{.Channel = 15, .Sound = FXSound::None, .EndTick = kTile / 2, .Volume = 1}}};
}

// Taps on the two left lanes, with a step after each third.
Notes Taps(int count) {
    // The step goes in just before the tap that shares its tick. Taps(9) puts steps at tiles 3 and
    // 6, Taps(30) at 10 and 20; a test that wants no star must stop before the first of them.
    Notes notes;
    for (int tile = 0; tile < count; ++tile) {
        if (tile == count / 3 || tile == 2 * count / 3) notes.push_back(Step(tile));
        notes.push_back(Note(tile, 1 + tile % 2));
    }
    return notes;
}

class NotePlay : public SongTest {
protected:
    // The start note takes index 0 in the list in play, so the first note of `notes` has index 1.
    // Steps take an index too.
    static void UseChart(Notes notes) {
        notes.insert(notes.begin(), {.NoteType = NoteType::Start});
        Assets::Override(ChartAddress(kPianoSong), GuitarJsonData{notes}.ToJson());
    }

    // The chart must be replaced before Enter loads the song. The list of played sounds is cleared
    // between Enter and Start, so that SamplesPlayed() tells only of the play itself.
    static void Begin(Notes notes, bool highlight = false) {
        UseChart(std::move(notes));
        Enter(kPianoSong, highlight);
        AudioDevice::As().played.clear();
        Start();
    }

    static void BeginChallenge(Notes notes) {
        Player().CurrGameMode = GameModeType::ChallengeMode;
        Begin(std::move(notes));
    }

    static MusicInfoCSVData& Row() {
        return const_cast<MusicInfoCSVData&>(*MusicInfoUtility::GetMusicInfoData(kPianoSong));
    }

    static Vec2 PointOn(int noteIndex, float height = 0.5f) {
        return Viewpoint::Current().WorldToScreen(Song().GetUseNoteInfo(noteIndex)->NoteGroup()->ToWorld({0, height}));
    }

    static void RunToTick(int tick) {
        ASSERT_TRUE(RunUntil([tick] { return Tick() >= float(tick); }));
    }

    static float TicksToNextNote() { return float(Song().FirstPendingNote()->NoteStartTick()) - Tick(); }

    // Pays the 10 gold and sets off for the song without waiting for it to open. Enter charges
    // nothing, which the test of quitting relies on.
    static void Pay() {
        DataManager::InGameInfo.SetSelectedMusicIndex(kPianoSong);
        ASSERT_EQ(PlayDataManager::LobbyProc().PlayGameUseGold(10), PlayDataResult::Success);
        PlayExit::ToNextSong();
    }
};

TEST_F(NotePlay, ATouchSoundsInTheFrameInWhichItArrivesButOnlyInTurn) {
    Begin(Taps(9));
    RunToTick(300);
    TapAt(PointOn(2));
    EXPECT_EQ(Hud().Score(), 0);
    EXPECT_EQ(Song().EndType(), EndType::None);

    Input::Press(1, PointOn(1));
    RunFrames(1);
    EXPECT_EQ(SamplesPlayed().size(), 1u);
    EXPECT_EQ(Hud().Score(), 1);
}

TEST_F(NotePlay, TheKeysPlayTheNextRowWhereverItIs) {
    Begin({Note(0, 1), Note(1, 3), Note(1, 4), Note(2, 2, 3), Note(6, 1), Note(7, 1)});
    const auto keyOf = [](int index) { return "dfjk"[int(Song().GetUseNoteInfo(index)->Line()) - 1]; };
    const auto strike = [](std::initializer_list<char> keys, double seconds) {
        for (const char key : keys) Input::PressKey(key);
        RunSeconds(seconds);
        for (const char key : keys) Input::ReleaseKey(key);
        RunFrames(2);
    };

    strike({keyOf(1)}, 0.05);
    RunToTick(900);
    strike({keyOf(2), keyOf(3)}, 0.05);
    strike({keyOf(4)}, 1.8);
    // One for the tap and two for the chord make 3; the hold gives its three tiles and two more,
    // which makes 5.
    EXPECT_EQ(Hud().Score(), 3 + 5);
    strike({keyOf(5) == 'd' ? 'f' : 'd'}, 0.05);
    EXPECT_EQ(Song().EndType(), EndType::MissNoteHit);
}

TEST_F(NotePlay, AChordSoundsOnceAtItsFirstTapAndNeverGivesAFourthStar) {
    // Indexes with the start note and the steps counted: the taps are 1, 3 and 5, the chord 6 and
    // 7.
    Begin({Note(0, 1), Step(1), Note(1, 2), Step(2), Note(2, 1), Note(3, 2), Note(3, 4)});
    PlayNotes(3);
    TapAt(PointOn(7));
    // Three taps gave three samples; the first finger on the chord starts both of its samples, so
    // the second finger adds no sound.
    EXPECT_EQ(SamplesPlayed().size(), 5u);
    TapAt(PointOn(6));
    EXPECT_EQ(SamplesPlayed().size(), 5u);
    EXPECT_EQ(Hud().Score(), 5);
    EXPECT_EQ(Hud().GetStar(), 3);
}

TEST_F(NotePlay, AHoldSurvivesSlidingOffAndScoresWhatWasHeardWhenLifted) {
    Begin({Note(0, 1, 6), Note(12, 2)});
    RunToTick(480);
    Input::Press(1, PointOn(1));
    RunFrames(2);
    Input::Move(1, {360, 100});
    // The hold is struck at 480, so its samples fall at 480, 720, 960 and 1200. Lifting near 1060
    // leaves three heard, for 3 + 2 points.
    RunToTick(480 + 2 * kTile + 100);
    Input::Release(1);
    // The next note is due at 720 + 12 * 240 = 3600, so at 2400 it cannot have ended the song yet.
    RunToTick(2400);
    EXPECT_EQ(Hud().Score(), 3 + 2);
    EXPECT_EQ(SamplesPlayed().size(), 3u);
    EXPECT_EQ(Song().EndType(), EndType::None);
}

TEST_F(NotePlay, ARealNoteWinsOverTheMissTileUnderIt) {
    Begin({Note(0, 1, 2), Note(0, 3, 2), Note(8, 2)});
    PlayNotes(2);
    EXPECT_EQ(Song().HitNoteCount(), 2);
    EXPECT_EQ(Song().EndType(), EndType::None);
}

TEST_F(NotePlay, ASongEndsDespiteATrailingEventAndNoBonusTiles) {
    Row().BonusTiles = 0;
    Notes notes = Taps(6);
    notes.push_back(Step(9));
    Begin(notes);
    Play();
    EXPECT_EQ(Song().EndType(), EndType::GameClear);
    AwaitResult();
    EXPECT_EQ(Player().MusicInfo.GetMusicInfo(kPianoSong)->MaxScore, 6);
}

// A try has no result: it says that it is over, and goes home at the answer.
TEST_F(NotePlay, AHighlightPlayEarnsNothingAndSaysSoBeforeGoingHome) {
    const int gold = Player().Gold();
    Begin(Taps(6), true);
    Play();
    EXPECT_EQ(Song().Phase(), Phase::Normal);
    ASSERT_TRUE(RunUntil([] { return FindShown("MessageBox/Confirm") != nullptr; }));
    RunSeconds(3);
    EXPECT_FALSE(FindShown("InGameResultPopup/Group/Card"));
    Tap(FindShown("MessageBox/Confirm"));
    EXPECT_TRUE(RunUntilScene("Lobby"));
    EXPECT_EQ(Player().Gold(), gold);
}

TEST_F(NotePlay, AutoPlayClearsTheSongUntouched) {
    AutoPlayUtility::IsAutoPlay = true;
    Begin({Note(0, 1), Note(1, 2, 3), Note(4, 3)});
    AwaitResult();
    EXPECT_EQ(Hud().Score(), 1 + 5 + 1);
}

TEST_F(NotePlay, AFailureWithoutAStarGivesTheResult) {
    Begin(Taps(9));
    ASSERT_TRUE(RunUntil(HasSongStopped));
    EXPECT_EQ(Song().EndType(), EndType::JudgeMentOut);
    // On the clock of the play the first note is due at 720, three tiles in. Left alone, it fails
    // the song one tile later, at 960.
    EXPECT_NEAR(Tick(), 720 + kTile, 10);
    RunSeconds(2);
    EXPECT_EQ(Song().CurrState(), GameState::State_End);
}

// The song's first score is its record, but a try that earned no star is no record to celebrate.
TEST_F(NotePlay, AFailedFirstTryShowsNoNewRecord) {
    Begin(Taps(9));
    PlayNotes(2);
    AwaitResult();
    ASSERT_TRUE(RunUntil([] { return FindShown("InGameResultPopup/Group/Card") != nullptr; }));
    RunSeconds(4);
    EXPECT_GT(Player().MusicInfo.GetMusicInfo(kPianoSong)->MaxScore, 0);
    EXPECT_EQ(Hud().GetStar(), 0);
    EXPECT_FALSE(FindShown("NewRecord"));
}

TEST_F(NotePlay, EitherFailureContinuesWithARunUpFiveTimes) {
    Begin(Taps(30));
    // Eleven taps pass the step at tile 10 and so earn the star that a continue needs. The next
    // step is at tile 20, which leaves 20 - 11 = 9.
    PlayNotes(11);
    EXPECT_EQ(Song().GetNextStepRemaindScoreCount(), 9);
    for (int used = 0; used < 5; ++used) {
        // Odd rounds fail by a wrong tap, even rounds by letting the next note go by, so both
        // kinds of failure are continued.
        if (used % 2) Miss();
        ASSERT_TRUE(RunUntil([] { return SceneBase::Current()->IsOpenPop(); }));
        Player().AddRuby(100);
        RunSeconds(0.5);
        Tap(FindShown("ContinueForRubies"));
        AwaitPlaying();
        EXPECT_NEAR(TicksToNextNote(), 720, 30) << used;
        PlayNotes(1);
        ASSERT_EQ(Hud().Score(), 12 + used);
    }
    Miss();
    RunSeconds(2);
    EXPECT_EQ(Song().CurrState(), GameState::State_End);
}

TEST_F(NotePlay, AMissAfterTheLastNoteContinuesIntoBonusTime) {
    Player().AddAngelWingTime(10);
    Begin(Taps(6));
    PlayNotes(6);
    Miss();
    ASSERT_EQ(Song().EndType(), EndType::MissNoteHit);
    const float tick = Tick();
    AwaitPlaying();
    // No note is pending, so there is nothing to give a run-up to and the clock goes on from where
    // it stopped.
    EXPECT_NEAR(Tick(), tick, 30);
    Play();
    EXPECT_EQ(Song().EndType(), EndType::GameClear);
}

TEST_F(NotePlay, TheAngelWingRevivesOnce) {
    Player().AddAngelWingTime(10);
    Begin(Taps(12));
    Miss();
    AwaitPlaying();
    PlayNotes(2);
    // The wing has already revived this play, so the second miss leads to the result, with the two
    // points earned since.
    Miss();
    AwaitResult();
    EXPECT_EQ(Hud().Score(), 2);
}

TEST_F(NotePlay, AFirstTimePlayerRetriesFreeUntilTheFirstClear) {
    Player().TutorialInfo.Clear();
    Begin({Note(0, 1), Note(1, 2)});
    // Seven retries are more than the five continues that rubies can buy, which shows that a
    // first-time player is not held to that limit. Each round fails by leaving the first note
    // alone.
    for (int attempt = 0; attempt < 7; ++attempt) {
        ASSERT_TRUE(RunUntil([] { return Song().IsWaitingForRetry(); }));
        TapAt({360, 640});
        AwaitPlaying();
    }
    Play();
    AwaitResult();
    EXPECT_EQ(Hud().GetStar(), 1);

    Enter(kPianoSong);
    Start();
    AwaitResult();
}

TEST_F(NotePlay, AFirstTimePlayersTapOnTheComingTryAgainCardIsTakenOnceTheSongHasRewound) {
    Player().TutorialInfo.Clear();
    Begin({Note(0, 1), Note(1, 2)});
    ASSERT_TRUE(RunUntil([] { return FindShown("FtueTryAgainPopup") != nullptr; }));
    // The tap comes while the card is still arriving and must be kept until the rewind is over;
    // AwaitPlaying then needs no second tap.
    TapAt({360, 640});
    EXPECT_FALSE(Song().IsWaitingForRetry()) << "still rewinding";
    AwaitPlaying();
    EXPECT_FALSE(FindShown("FtueTryAgainPopup/Panel/Prompt")) << "asked for a tap it had already taken";
}

// The window may tell of a lost and regained focus between a click and the frame that would show it.
TEST_F(NotePlay, AClickOnTheTryAgainCardIsTakenThoughTheWindowBlinkedBeforeTheNextFrame) {
    Player().TutorialInfo.Clear();
    Begin({Note(0, 1), Note(1, 2)});
    ASSERT_TRUE(RunUntil([] { return FindShown("FtueTryAgainPopup/Panel/Prompt") != nullptr; }));
    constexpr Input::Source kMouse = -1;
    Input::Press(kMouse, {360, 640});
    Input::Release(kMouse);
    Application::SetPaused(true);
    Application::SetPaused(false);
    AwaitPlaying();
}

TEST_F(NotePlay, ComingBackPausesAndGivesANearNoteItsRunUp) {
    const auto leaveAndReturn = [] {
        Application::SetPaused(true);
        Application::SetPaused(false);
    };
    Begin({Note(0, 1), Note(8, 2)});
    RunToTick(620);
    leaveAndReturn();
    // The clock stood at 620, 100 ticks before the note at 720. It is set back to a full run-up of
    // 720 and must stay there for as long as the pause lasts.
    RunSeconds(5);
    EXPECT_NEAR(TicksToNextNote(), 720, 1);

    // Leaving again during the count calls it off.
    Song().GuitarGameUnPause();
    RunSeconds(1);
    leaveAndReturn();
    RunSeconds(5);
    EXPECT_TRUE(GameManager::Instance().IsPause());
    Song().GuitarGameUnPause();
    RunSeconds(1.9);
    EXPECT_NEAR(TicksToNextNote(), 720, 1);

    // The note at tile 8 is 8 * 240 = 1920 ticks after the first, well over the 720 of a run-up,
    // so coming back leaves the clock alone.
    PlayNotes(1);
    const float tick = Tick();
    leaveAndReturn();
    EXPECT_EQ(Tick(), tick) << "the next note is far away";
}

TEST_F(NotePlay, QuittingRefundsOnceAndOnlyWhatWasPaidForAnUnstartedSong) {
    UseChart(Taps(9));
    Player().AddGold(100);
    const int gold = Player().Gold();
    // The second click comes before the scene has changed, so a refund made at each click would
    // pay twice.
    const auto quitTwice = [] {
        Song().OnClickQuit();
        Song().OnClickQuit();
        ASSERT_TRUE(RunUntilScene("Lobby"));
    };

    Pay();
    AwaitSong();
    quitTwice();
    EXPECT_EQ(Player().Gold(), gold);

    Pay();
    AwaitSong();
    Start();
    quitTwice();
    EXPECT_EQ(Player().Gold(), gold - 10);

    Enter(kPianoSong);
    quitTwice();
    EXPECT_EQ(Player().Gold(), gold - 10);
}

TEST_F(NotePlay, ASongThatCannotBePlayedLeadsBackToTheLobbyWithARefund) {
    Player().AddGold(100);
    const int gold = Player().Gold();
    const std::pair<std::optional<std::string>, const char*> charts[] = {
        {std::nullopt, "is missing"}, {GuitarJsonData{{Step(1)}}.ToJson(), "no playable note"}};
    for (const auto& [chart, complaint] : charts) {
        const ExpectedError error(complaint);
        Assets::Override(ChartAddress(kPianoSong), chart);
        Pay();
        // After the first chart the lobby is already the active scene. Waiting for Loading first
        // keeps the next line from passing before anything has happened.
        ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Loading"; }));
        ASSERT_TRUE(RunUntilScene("Lobby"));
        EXPECT_EQ(Player().Gold(), gold);
    }
}

TEST_F(NotePlay, AMissingTableRowLeadsBackToTheLobby) {
    const auto expectBounce = [](int song, const char* complaint) {
        const ExpectedError error(complaint);
        DataManager::InGameInfo.SetSelectedMusicIndex(song);
        PlayExit::ToNextSong();
        ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Loading"; }));
        ASSERT_TRUE(RunUntilScene("Lobby"));
    };
    Begin(Taps(6));
    {
        const ExpectedError error("could not be settled");
        // With its cost row gone in mid-song the result cannot be settled. The row stays changed,
        // and so the last call below finds no cost row for the very same song.
        const_cast<TowerCostInfoCSVData*>(TowerCostInfoUtility::GetTowerCostInfo(1))->FloorLevel = 0;
        ASSERT_TRUE(RunUntilScene("Lobby"));
    }
    expectBounce(9999, "no song");
    expectBounce(kPianoSong, "no cost row");
}

TEST_F(NotePlay, APauseWithNoNoteToPlayLeavesTheClockAlone) {
    Begin(Taps(6));
    Play([] { return Song().Phase() == Phase::BonusTime && Song().CurrState() == GameState::State_Play; });
    const float tick = Tick();
    Song().GuitarGamePause(true);
    RunSeconds(3);
    EXPECT_EQ(Tick(), tick);
    Song().GuitarGameUnPause();
    AwaitResult();
    EXPECT_EQ(Hud().GetStar(), 3);
}

TEST_F(NotePlay, AChallengeFailureCostsTheGaugeTwiceAndAnEmptyGaugeEndsIt) {
    BeginChallenge(Taps(84));
    // The gauge of 10000 is spread over the 16 tiles of lead-in and the 84 taps: 10000 / 100 = 100
    // a tile. The miss costs 20 such steps and leaves about 8000.
    constexpr float kDrainStep = 10000.f / (16 + 84);
    Miss();
    EXPECT_NEAR(Song().ChallengeGauge(), 10000 - 20 * kDrainStep, 1);
    ASSERT_TRUE(RunUntil(HasSongStopped));
    EXPECT_EQ(Song().EndType(), EndType::EnergyEmpty);
    AwaitResult();
}

TEST_F(NotePlay, AChallengeOfOneNoteLoopsWithoutAPotion) {
    Player().CurrGameMode = GameModeType::ChallengeMode;
    // UseChart would put a start note in front; here the chart holds just one entry, and the loop
    // has to bring it round six times.
    Assets::Override(ChartAddress(kPianoSong), GuitarJsonData{{Note(100, 1)}}.ToJson());
    Enter(kPianoSong);
    Start();
    PlayNotes(6);
    EXPECT_EQ(Hud().Score(), 6);
}

TEST_F(NotePlay, AChallengeWithEveryItemLoopsFasterAndLivesOnPotions) {
    Player().CurrGameMode = GameModeType::ChallengeMode;
    Player().SuperRecoveryPotion = Player().BombRemovalItem = Player().SlowdownItem = Player().EnduranceItem = 2;
    Enter(kGuitarSong);
    using enum RewardType;
    for (const RewardType item : {SuperRecoveryPotion, BombRemovalItem, SlowdownItem, EnduranceItem}) {
        PlayDataManager::IngameProc().ChallengeItemUse(item, true);
    }
    Start();
    EXPECT_EQ(Player().SuperRecoveryPotion + Player().BombRemovalItem + Player().SlowdownItem + Player().EnduranceItem,
              4);

    std::vector<float> tempos{Song().BPM()};
    int refills = 0, bombs = 0;
    float gauge = Song().ChallengeGauge();
    // A rise of the gauge counts as a refill, and a bomb seen at a single check is enough to make
    // the sum nonzero. The tempo is noted once at each new loop: `tempos` begins with one entry
    // for loop 0, grows to two at loop 1 and has five at loop 4.
    Play([&] {
        refills += Song().ChallengeGauge() > gauge;
        gauge = Song().ChallengeGauge();
        bombs +=
            int(std::ranges::count(Song().UseNoteList(), GuitarNoteType::Bomb, [](auto& n) { return n->NoteType(); }));
        if (Song().NoteLoopCount() == std::ssize(tempos)) tempos.push_back(Song().BPM());
        return Song().NoteLoopCount() == 4;
    });
    ASSERT_EQ(Song().EndType(), EndType::None);
    EXPECT_EQ(Song().Phase(), Phase::EndlessTile);
    EXPECT_EQ(std::ranges::adjacent_find(tempos, std::greater_equal()), tempos.end());
    EXPECT_GE(refills, 4);
    EXPECT_EQ(bombs, 0);
    EXPECT_EQ(Hud().GetStar(), 3);
}

TEST_F(NotePlay, BoxesLieOppositeASoundingNoteAndClearOfTheirNeighbours) {
    Begin({Note(0, 1, 4), Note(5, 3), Note(8, 1), Note(8, 2), Note(12, 2)});
    // Opposite means two lanes across: at tile 1 the hold in lane 1 gives lane 3, at tile 12 lane
    // 2 gives lane 4. Nothing sounds at tiles 4 and 7, and the chord at tile 8 takes two lanes, so
    // no box is made there.
    const std::pair<int, NoteLine> cases[] = {
        {1, NoteLine::Line_3}, {4, NoteLine::None}, {7, NoteLine::None}, {8, NoteLine::None}, {12, NoteLine::Line_4}};
    for (const auto& [tile, line] : cases) {
        const auto box = Song().CreateEventBox(kFirstTick + tile * kTile);
        EXPECT_EQ(box ? box->NoteLine : NoteLine::None, line) << "tile " << tile;
    }
}

TEST_F(NotePlay, FromTheSecondFloorOnABombStopsTheSong) {
    Player().FloorLevel = 2;
    Begin(Taps(120));
    Ref<GuitarNoteBase> bomb;
    Play([&] {
        for (const auto& note : Song().UseNoteList()) {
            if (note->NoteType() == GuitarNoteType::Bomb && note->NoteGroup()->Position().y < -3) bomb = note;
        }
        return bool(bomb);
    });
    TapAt(Viewpoint::Current().WorldToScreen(bomb->NoteGroup()->ToWorld({0, 1})));
    EXPECT_EQ(Song().EndType(), EndType::BombNoteHit);
}

class NotePlayOnNativeVoices : public NotePlay {
    void SetUp() override {
        // The device must say this before the fixture's own set-up runs, because the choice of
        // native sound depends on it.
        AudioDevice::As().info.proAudio = false;
        NotePlay::SetUp();
    }
};

TEST_F(NotePlayOnNativeVoices, ASongSoundsAndEnds) {
    ASSERT_TRUE(SoundManager::Instance().UseNativeSound());
    Begin(Taps(6));
    Play();
    AwaitResult();
    EXPECT_EQ(SamplesPlayed().size(), 6u);
}

// Over a session the samples of every song played would stay decoded: only the open song's are held, by anybody.
TEST_F(NotePlayOnNativeVoices, OnlyTheOpenSongsSamplesAreHeld) {
    // Weak pointers watch the clips without keeping them alive, so expired() is true only when
    // nobody else holds a clip.
    std::vector<std::pair<FXSound, std::weak_ptr<AudioClip>>> before;
    for (const int song : {kPianoSong, kGuitarSong, kHardestSong, kPianoSong}) {
        SCOPED_TRACE(song);
        Enter(song);
        std::set<FXSound> needed;
        for (const FXSound sound : DataManager::InGameInfo.InGameSkillData->GetUseSoundList()) {
            // The set is sorted and free of duplicates, so the comparison below also asks for
            // HeldSamples() to be in order and to name each sample once.
            if (IsInstrumentSample(sound)) needed.insert(sound);
        }
        const auto held = SoundManager::Instance().HeldSamples();
        EXPECT_EQ(held, std::vector(needed.begin(), needed.end()));
        for (const auto& [sound, clip] : before) {
            // A sample that both songs use may stay; one that only the earlier song needed must be
            // gone.
            if (!needed.contains(sound)) EXPECT_TRUE(clip.expired()) << "sample " << int(sound) << " lives on";
        }
        before.clear();
        for (const FXSound sound : held) {
            before.emplace_back(sound, SoundManager::Instance().GetAudioClip(sound, InstrumentType::PIANO));
        }
    }
}

} // namespace
} // namespace test
