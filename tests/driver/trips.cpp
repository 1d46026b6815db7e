// Goes from the lobby into songs and back, to find what a visit leaves behind.

#include "driver/memory.h"
#include "driver/words.h"
#include "engine/audio/audio_device.h"
#include "engine/platform/device.h"
#include "engine/routine/scheduler.h"
#include "engine/tween/tween.h"

namespace driver {
namespace {

using namespace engine;
using Lines = std::vector<std::string>;

// For containers that grow to a new high mark; a leak of even a few bytes a trip shows in the long run.
constexpr size_t kHeapSlack = 64 * 1024;
constexpr int kWarmUpRounds = 2;

const Lines kToSongList{"until pressable Songs", "tap Songs", "until pressable Song1/Play", "wait 0.5"};
const Lines kSettleInLobby{"until scene Lobby", "until pressable Songs", "wait 3"};
// One round: a trip for each way back, with both instruments.
const Lines kTrips[] = {
    {"tap Song2/Play", "until pressable TouchToPlay", "tap Back"},
    {"tap Song1/Play", "until pressable TouchToPlay", "tap TouchToPlay", "play 5", "background", "foreground",
     "until pressable LeaveSong", "tap LeaveSong", "until pressable Quit", "wait 0.5", "tap Quit"},
    {"tap Song3/Play", "until pressable TouchToPlay", "tap TouchToPlay", "play 5", "miss", "until pressable Home",
     "wait 1", "tap Home"},
    {"tap Song1/Play", "until pressable TouchToPlay", "tap TouchToPlay", "play all", "until pressable DeclineDouble",
     "wait 3", "tap DeclineDouble", "until pressable Home", "wait 1", "tap Home"},
};

struct Census {
    size_t nodes = Node::LiveCount(), tweens = Tween::LiveCount(), routines = Scheduler::LiveCount();
    size_t heap = HeapInUse();

    bool Exceeds(const Census& other) const {
        return nodes > other.nodes || tweens > other.tweens || routines > other.routines ||
               heap > other.heap + kHeapSlack;
    }
    std::string ToString() const {
        return fmt::format("{} nodes, {} tweens, {} routines, {} KB", nodes, tweens, routines, heap / 1024);
    }
};

void PerformAll(const Lines& lines) {
    for (const std::string& line : lines) {
        try {
            Perform(line);
        } catch (const std::exception& error) {
            Fail("{}: {}", line, error.what());
        }
    }
}

Census PlayRound() {
    for (const Lines& trip : kTrips) {
        for (const Lines* leg : {&kToSongList, &trip, &kSettleInLobby}) PerformAll(*leg);
    }
    // What the test devices note down is not the game's memory.
    AudioDevice::As().played.clear();
    Vibration::As().pulses.clear();
    return {};
}

void Trips(Arguments& in) {
    const int count = int(in.Number());
    Census first;
    for (int round = 0; round < kWarmUpRounds; ++round) first = PlayRound();
    fmt::print("warmed up: {}\n", first.ToString());
    fmt::print("memory at the start: {}\n", MemoryReport());

    Census last = first;
    for (int made = 0; made < count;) {
        last = PlayRound();
        made += std::size(kTrips);
        fmt::print("{:3} trips: {}\n", made, last.ToString());
    }
    fmt::print("memory at the end: {}\n", MemoryReport());
    if (last.Exceeds(first)) Fail("they led from {} to {}", first.ToString(), last.ToString());
}

const Word kTripsWord{"trips", "N (from the lobby into a song and back; fails when anything piles up)", Trips};

} // namespace
} // namespace driver
