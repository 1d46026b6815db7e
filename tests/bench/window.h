// The game itself, `tunegala`, in a window on an X display of its own, on software GL, with its console open: what the
// player sees and feels, measured from outside the process.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "bench/child.h"
#include "engine/base/math.h"

namespace bench {

using engine::Vec2;

// A data folder for the window's game, holding the save of the bench's player as it stands, with today's gift taken,
// since the window's game reads the real calendar.
std::filesystem::path WindowFolder(const std::string& name);

// What the game's own loop timed, from its wake to its picture presented, in milliseconds.
struct FrameTimes {
    int count = 0;
    double median = 0, p99 = 0, worst = 0;
    int over = 0; // of 16.7 ms
};

class RealWindow {
public:
    explicit RealWindow(const std::filesystem::path& dataFolder);

    // Since the program was started.
    double Seconds() const;
    // Where a button that ends so takes a touch now, in pixels from the window's lower left corner.
    std::optional<Vec2> Button(const std::string& tail);
    // Asks every `interval` seconds, since each ask costs the game a frame's work.
    Vec2 AwaitButton(const std::string& tail, double patience = 60, double interval = 0.05);
    // From the program's start to a lobby that takes a touch, in seconds. Until the lobby's scene opens, nothing is
    // asked that would slow the start down.
    double AwaitLobby();
    // The frames since the last ask.
    FrameTimes Frames();

    void Click(Vec2 at) const;
    // A finger that presses, moves by `by` in `steps` of a frame each, and lets go while still moving.
    void Drag(Vec2 at, Vec2 by, int steps) const;

private:
    Child _server;
    std::string _display;
    double _started;

public:
    Child game;
};

} // namespace bench
