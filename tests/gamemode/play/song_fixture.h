// The real game, taken from the lobby into a song.
#pragma once

#include <gmock/gmock.h>

#include "core/assets/addressable_loader.h"
#include "data/play_data/play_data_manager.h"
#include "data/queries/music_queries.h"
#include "data/state/data_manager.h"
#include "engine/audio/audio_device.h"
#include "engine/base/random.h"
#include "engine/canvas/image.h"
#include "gamemode/display/in_game_play_ui_manager.h"
#include "gamemode/play/song_player.h"
#include "gamemode/scenes/play_exit.h"
#include "support/game.h"
#include "ui/top_bar/common_top_ui_popup.h"

namespace test {

using namespace KVRT;

// Puts each test in the lobby with pinned random numbers and the tutorial done, then offers the
// steps of a song in their order: Enter, Start, one of the Play helpers, AwaitResult. The helpers
// are static and work on the game's shared state. A failed ASSERT in a helper ends only that
// helper, so the calling test runs on.
class SongTest : public testing::Test {
protected:
    using EndType = GameModeManager::GameEndType;

    static constexpr int kPianoSong = 1, kGuitarSong = 3, kHardestSong = 39;
    static constexpr int kLastTutorialPhase = 18;

    void SetUp() override {
        Random::Pin(1);
        StartInLobby();
        // The lobby blocks every touch while it opens, and no player could leave before that ends.
        ASSERT_TRUE(RunUntil([] { return !CommonTopUIPopup::Instance()->_bgImage->IsActiveSelf(); }));
        SetTutorialDone(true);
    }

    static PlayerInfoData& Player() { return DataManager::PlayerInfo; }
    // Dereferenced without a check, so a song must be running; the waits below test RunningSong()
    // before they call this.
    static GameModeManager& Song() { return *RunningSong(); }
    static InGamePlayUIManager& Hud() { return *Song()._playUI; }
    static float Tick() { return Song().CurrentTime() / Song().DivideTickTime(); }

    static void SetTutorialDone(bool done) {
        for (int phase = 1; phase <= kLastTutorialPhase; ++phase) Player().TutorialInfo.SetTutorialInfo(phase, done);
    }

    static std::string ChartAddress(int song) {
        return AddressableLoader::GetAssetPath(MusicInfoUtility::GetMusicInfoData(song)->MusicFileName,
                                               AssetFolder::NoteSkillData);
    }

    // Without paying.
    static void Enter(int song, bool highlight = false) {
        // ToNextSong takes no argument, so the choice has to be made before it.
        DataManager::InGameInfo.SetSelectedMusicIndex(song, highlight);
        PlayExit::ToNextSong();
        AwaitSong();
    }

    static void AwaitSong() {
        // Loading must be seen first: when one song follows another, the wait below could
        // otherwise be met by the song being left.
        ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Loading"; }));
        ASSERT_TRUE(RunUntil([] {
            return RunningSong() && Song().IsLoaded() && !IsSceneInTransition() && Song()._touchToPlay->IsActiveSelf();
        }));
    }

    static void Start() {
        Tap(FindShown("TouchToPlay"));
        AwaitPlaying();
    }

    static void AwaitPlaying() {
        ASSERT_TRUE(RunUntil([] { return Song().CurrState() == GameState::State_Play; }, 10));
        RunFrames();
    }

    static void AwaitResult() {
        ASSERT_TRUE(RunUntil([] { return Song().CurrState() == GameState::State_End; }));
    }

    // Flawlessly, until the song stops or `done` says so.
    static void Play(const std::function<bool()>& done = [] { return false; }) {
        // Its destructor lifts any fingers still down, so a hold is let go when Play returns.
        SongPlayer player;
        ASSERT_TRUE(RunUntil(
            [&] {
                // HasSongStopped comes first because `done` may call Song(), which needs a running
                // song.
                if (HasSongStopped() || done()) return true;
                player.Step();
                return false;
            },
            600));
    }

    static void PlayNotes(int count) {
        // The goal is fixed at the call: with 5 notes hit and a count of 8 it is 13. A song that
        // stops earlier ends the wait without a failure.
        Play([goal = Song().HitNoteCount() + count] { return Song().HitNoteCount() >= goal; });
    }

    static void Miss() {
        ASSERT_TRUE(RunUntil([] { return FindEmptyLane().has_value(); }));
        TapAt(*FindEmptyLane());
    }

    // The addresses of the instrument samples played so far.
    static std::vector<std::string> SamplesPlayed() {
        std::vector<std::string> samples;
        for (const auto& sound : AudioDevice::As().played) {
            if (sound.address.find("InstrumentSound/") != std::string::npos) samples.push_back(sound.address);
        }
        return samples;
    }
};

} // namespace test
