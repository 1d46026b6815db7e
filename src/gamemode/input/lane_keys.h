#pragma once

#include <vector>

#include "core/app/common_behaviour.h"
#include "engine/input/key_touch_point.h"
#include "gamemode/chart/note_type.h"

namespace KVRT::GameMode {

class GameModeManager;

// A key that stands for a finger on one lane. A key cannot aim, so it lands in the row that is next to be played: on
// the note if that is in its lane, and on the empty tile beside it if not. With no note in sight it touches its node.
class LaneKey : public KeyTouchPoint {
public:
    LaneKey(char key, NoteLine line, GameModeManager& gameMode);

    Vec2 WorldPoint() const override;

private:
    NoteLine _line;
    Ref<GameModeManager> _gameMode;

    WIRED(_gameMode)
};

// Switches the keys off while a popup or the pause screen is up, where a stray key could press a button.
class LaneKeys : public CommonBehaviour {
public:
    void OnLateFrame() override;

    Ref<GameModeManager> _gameMode;
    std::vector<Ref<LaneKey>> _keys;

    WIRED(_gameMode, _keys)
};

} // namespace KVRT::GameMode
