// The measures of the play field, in world units (100 canvas pixels each), and the frame of the play scene.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/node.h"
#include "layouts/kit/place.h"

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

// Until the notes move, the first tile waits at the top of its lane, in this share of the screen's height (the lanes
// stretch with the screen). Whatever shows before the start stays below it.
constexpr float kStartBand = 0.25f;

// A centre `offset` from the foot of that band, at the screen's left (0), middle (0.5) or right (1).
inline kit::Place UnderStartBand(float across, Vec2 offset, Vec2 size = {0, 0}) {
    const Vec2 anchor{across, 1 - kStartBand};
    return {anchor, anchor, Vec2{0.5f}, offset, size};
}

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
