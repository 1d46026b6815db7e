// A stall in a song is heard at once, so its frames have a budget.

#include <cstdlib>
#include <new>

#include "data/state/data_manager.h"
#include "engine/canvas/stage.h"
#include "gamemode/play/song_fixture.h"

namespace {
// Kept for each thread, so CheckBudget sees only what its own thread allocates during a frame.
thread_local long allocations = 0;
}

// malloc may answer a size of 0 with null, which callers would take for a failure, so at least one
// byte is asked for.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(std::max<std::size_t>(size, 1));
}

void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

// Pairs with the malloc above; the default delete need not match it.
void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace test {
namespace {

class SongFrame : public SongTest {
protected:
    static constexpr size_t kMostDrawCalls = 25;

    static void CheckBudget(int song) {
        Enter(song);
        Start();
        SongPlayer player;
        DrawList list;
        Stage::Build(list);
        int quietFrames = 0, allocatingFrames = 0;
        size_t mostCalls = 0;
        while (!HasSongStopped() && Song().CurrState() == GameState::State_Play) {
            player.Step();
            // Both readings follow the player's step, so its own allocations stay out of the
            // count.
            const auto before = SongHappenings();
            const long allocationsBefore = allocations;
            RunFrames();
            Stage::Build(list);
            const bool allocated = allocations != allocationsBefore;

            mostCalls = std::max(mostCalls, list.Calls().size());
            // A frame in which something happened may allocate, but its draw calls have already
            // been counted.
            if (SongHappenings() != before) continue;
            ++quietFrames;
            allocatingFrames += allocated;
        }
        // Without this a song that stopped early would pass with next to nothing measured.
        EXPECT_GT(quietFrames, 1000);
        EXPECT_EQ(allocatingFrames, 0);
        EXPECT_LE(mostCalls, kMostDrawCalls);
        RecordProperty("draw_calls", int(mostCalls));
    }
};

TEST_F(SongFrame, OfAPianoSong) {
    CheckBudget(kHardestSong);
}

TEST_F(SongFrame, OfAGuitarSong) {
    CheckBudget(kGuitarSong);
}

TEST_F(SongFrame, OfAGuitarChallenge) {
    // Whether the week's challenges drew this song is left to chance; its goal's one-off clear is no steady frame.
    KVRT::DataManager::MissionInfo.ChallengeMissionInfo.Clear();
    // Set before CheckBudget, which enters the song.
    Player().CurrGameMode = GameModeType::ChallengeMode;
    CheckBudget(kGuitarSong);
}

} // namespace
} // namespace test
