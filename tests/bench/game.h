// The one game that runs in this process, and the ways through it. Each throws when it does not arrive.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "bench/figures.h"
#include "bench/screen.h"
#include "engine/base/clock.h"
#include "gamemode/play/song_player.h"
#include "support/tall_tower.h"

namespace bench {

using namespace KVRT;
using test::BuildTallTower;

// A theme with the note skin of the same index.
struct Look {
    int index;
    const char* name;
};

constexpr Look kLooks[] = {{0, "default"}, {1, "Starry Night, Neon"}, {2, "Ocean, Candy"}, {3, "Blossom, Wood"}};
constexpr const char* kSaveFile = TESTS_DIR "/saves/tutorial_done.json";
// Five towers built and the sixth under way, as a player has after a few weeks.
constexpr const char* kTowerSave = TESTS_DIR "/saves/tower_six.json";
constexpr int kSlotsPerFloor = 6;

// While it lives, this thread runs where the window's frame loop runs (`PrioritiseInput`); then as an ordinary one.
struct AsTheFrameLoop {
    AsTheFrameLoop();
    ~AsTheFrameLoop();
    AsTheFrameLoop(const AsTheFrameLoop&) = delete;
};

// Real time from the manual clock's present on, which it is handed back at the end.
class RunningClock : public Clock::Source {
public:
    RunningClock();
    ~RunningClock() override;
    double Seconds() const override { return _base + Elapsed(); }
    DateTime UtcNow() const override { return _utc.AddSeconds(Elapsed()); }
    TimeSpan UtcOffsetAt(DateTime) const override { return {}; }

private:
    double Elapsed() const;

    double _base;
    DateTime _utc;
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

// Frames run by the window's loop on the real clock, each rasterised: between them it sleeps until the next is due.
struct RealRun {
    double seconds = 0;   // until `done` held, after the frame that made it hold
    Samples frames;       // each from its start to its present, in milliseconds
    double processor = 0; // the milliseconds of this thread's processor time that they took
};
RealRun RunInRealTime(const std::function<bool()>& done, double mostSeconds);

SoftwareScreen& TheScreen();
void Await(const std::string& what, const std::function<bool()>& condition);

// Starts the game if need be. The lobby is fresh and takes touches.
void GoToLobby();
// Shown, not covered, and no scene change under way.
bool IsPressable(const std::string& path);
// Waits for the node and taps it; answers where.
Vec2 TapWhenPressable(const std::string& path);

// Gives the player `floors` floors, all finished: the table's towers taken in turn and repeated as clones. Each floor's
// visitors came an hour ago and wait at every slot they may stand at, so that all of them are there from the start.

// The song with the most notes to the beat.
int DensestSong();
void Wear(const Look& look);
// Without paying. `StartLoading` returns as the loading scene opens, `AwaitSong` when the song can be started.
void StartLoading(int song);
void AwaitSong();

} // namespace bench
