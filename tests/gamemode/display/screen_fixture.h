// Reads and touches the play scene as a player would.
#pragma once

#include "engine/canvas/survey.h"
#include "engine/canvas/text.h"
#include "gamemode/play/song_fixture.h"

namespace test {

class PlayScreenTest : public SongTest {
protected:
    static bool Shows(std::string_view path) { return bool(FindShown(path)); }

    static std::string TextOf(std::string_view path) {
        const auto node = FindShown(path);
        return node ? node->GetInChildren<Text>()->GetText() : "(hidden)";
    }

    static void Await(std::string_view path) {
        ASSERT_TRUE(RunUntil([path] { return Shows(path); }, 20)) << path;
    }

    // Waits until it has come to rest with nothing over it.
    static void Press(std::string_view path) {
        ASSERT_TRUE(RunUntil([path] { return Shows(path) && FindTouchPoint(*FindShown(path)); }, 20)) << path;
        RunSeconds(0.4);
        Tap(FindShown(path));
    }

    // As the start does: the counters at the top of the lanes show once the notes move.
    static void EndTheWait() {
        Song()._touchToPlay->SetActive(false);
        RunSeconds(0.3);
    }

    static void EnterChallenge(int song = kPianoSong) {
        Player().CurrGameMode = GameModeType::ChallengeMode;
        Enter(song);
    }
};

} // namespace test
