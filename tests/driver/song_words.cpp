// Playing a song.

#include <limits>

#include "driver/words.h"
#include "engine/base/time.h"
#include "gamemode/play/song_player.h"
#include "support/frames.h"

namespace driver {
namespace {

using test::HasSongStopped;
using test::RunningSong;

void DemandStartedSong() {
    if (!RunningSong() || !RunningSong()->IsStarted()) Fail("no song has been started");
}

// A continue that is under way is waited for. A hold is played to its end, and with it whatever falls due meanwhile.
void Play(Arguments& in) {
    const int count = in.Take("all") ? std::numeric_limits<int>::max() : int(in.Number());
    DemandStartedSong();
    WaitUntil([] { return !HasSongStopped(); });

    test::SongPlayer player;
    WaitUntil([&] {
        if (HasSongStopped() || (player.NotesPlayed() >= count && !player.IsHolding())) return true;
        player.Step();
        return false;
    });
}

void PlayFor(Arguments& in) {
    const double end = engine::Time::Unscaled() + in.Number();
    DemandStartedSong();
    test::SongPlayer player;
    WaitUntil([&] {
        if (HasSongStopped() || engine::Time::Unscaled() >= end) return true;
        player.Step();
        return false;
    });
}

void Miss(Arguments&) {
    DemandStartedSong();
    WaitUntil([] { return test::FindEmptyLane().has_value(); });
    test::TapAt(*test::FindEmptyLane());
}

bool IsSongRunning() {
    return !HasSongStopped() && RunningSong()->CurrState() == KVRT::GameState::State_Play;
}

bool CanMiss() {
    return IsSongRunning() && test::FindEmptyLane().has_value();
}

const Word kWords[] = {
    {"play", "all | N (notes; either ends early when the song stops)", Play, Word::PlayerAction},
    {"play for", "SECONDS (and let go, even in a hold or in bonus time)", PlayFor, Word::PlayerAction},
    {"miss", "", Miss, Word::PlayerAction},
};
// Random touches end a song at once, so it takes mostly good play to see what lies further on.
const MonkeyMove kMoves[] = {
    {"play for 2", 300, IsSongRunning},
    {"play for 7", 400, IsSongRunning},
    {"miss", 20, CanMiss},
};

} // namespace
} // namespace driver
