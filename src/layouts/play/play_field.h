// The measures of the play field, in world units (100 canvas pixels each), and the frame of the play scene.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace KVRT {
class InGameScene;
}
namespace KVRT::GameMode {
class GameModeManager;
}

namespace KVRT::play_field {

// The lanes fill the screen's width. A note is due when its lower edge reaches the bottom of the screen.
constexpr int kLanes = 4;
constexpr float kLaneWidth = 1.8f;
constexpr float kTileHeight = 3.22f;

constexpr float LaneX(int lane) {
    return (float(lane) - (kLanes - 1) / 2.f) * kLaneWidth;
}

// The play scene with its rules wired, ready for its scenery, display and popups.
struct SceneParts {
    InGameScene& scene;
    GameModeManager& gameMode;
    Node& root;
    Node& background; // a canvas behind everything
    Node& field;      // in the world; hidden with the notes when the result opens
    Node& display;    // above the notes and the touch to play, so only its buttons may take touches
    Node& overlay;    // above the display and below the popups: the pause screen
};

} // namespace KVRT::play_field
