#pragma once

#include "core/app/common_behaviour.h"

namespace engine {
class SkeletonGraphic;
}

namespace KVRT {

// A song list's switch between clear mode and challenge mode.
class GameModeToggle : public CommonBehaviour {
public:
    // Shows the player's mode, or hides the switch until the tutorial has introduced it.
    void Refresh();
    // Changes the player's mode, without saving.
    void Flip();

    Ref<SkeletonGraphic> _gameModeToggleSpine;
    Ref<Node> _clearLabel, _challengeLabel;

    WIRED(_gameModeToggleSpine, _clearLabel, _challengeLabel)
};

} // namespace KVRT
