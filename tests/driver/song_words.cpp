// Playing a song.

#include <limits>

#include "driver/words.h"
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

void Miss(Arguments&) {
    DemandStartedSong();
    WaitUntil([] { return test::FindEmptyLane().has_value(); });
    test::TapAt(*test::FindEmptyLane());
}

bool IsSongRunning() {
    return !HasSongStopped() && RunningSong()->CurrState() == KVRT::GameState::State_Play &&
           test::FindEmptyLane().has_value();
}

const Word kWords[] = {
    {"play", "all | N (notes; either ends early when the song stops)", Play, Word::PlayerAction},
    {"miss", "", Miss, Word::PlayerAction},
};
const MonkeyMove kPlaySome{"play 40", 500, IsSongRunning};

} // namespace
} // namespace driver
