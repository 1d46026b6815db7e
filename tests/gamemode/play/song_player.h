// A flawless player with as many fingers as it takes. It looks at the notes, and acts only by touching the screen.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/input/input.h"
#include "gamemode/play/game_mode_manager.h"

namespace test {

// The open play scene's; empty elsewhere.
engine::Ref<KVRT::GameModeManager> RunningSong();
// Cleared, failed or left. A rest before bonus time or another pass is no stop.
bool HasSongStopped();
// A screen point on an empty tile that would take a touch now.
std::optional<engine::Vec2> FindEmptyLane();
// Changes whenever a note starts, is hit, sounds or ends, and when a challenge drains its gauge or begins a pass.
std::array<double, 4> SongHappenings();

class SongPlayer {
public:
    SongPlayer() = default;
    SongPlayer(const SongPlayer&) = delete;
    ~SongPlayer();

    // Call before each frame. Touches every note but a bomb as its window opens, and holds a hold to its end. `press`,
    // if given, lands each touch instead, by the start of the next frame.
    using Press = std::function<void(engine::Input::Source, engine::Vec2, const KVRT::GuitarNoteBase&)>;
    void Step(const Press& press = {});
    // Taps and holds, not the items between them.
    int NotesPlayed() const { return _notesPlayed; }
    bool IsHolding() const;

private:
    struct Finger {
        engine::Input::Source source;
        engine::Ref<KVRT::GuitarNoteBase> note;
    };

    std::vector<Finger> _fingers;
    int _notesPlayed = 0;
};

} // namespace test
