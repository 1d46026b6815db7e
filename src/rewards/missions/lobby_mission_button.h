#pragma once

#include "core/app/common_behaviour.h"
#include "engine/canvas/selectable.h"

namespace engine {
class SkeletonGraphic;
}

namespace KVRT {

class MissionButtonLockUI;

// The lobby's way in to the missions, with a badge while something waits to be taken, and the way to the marble page
// once it has a board.
class LobbyMissionButton : public CommonBehaviour {
public:
    WIRED(_noticeObj, _newSpine, _marbleButton)

    void OnClickMission();
    void OnClickMarble();
    // A finger down on the board's button has the board made before the turn to it begins.
    void OnMarbleState(Selectable::State state);
    // A flourish once for new missions, else a dot while a reward waits; and the lock, until the missions open.
    void CheckMissionNotice();
    void RefreshMarbleButton();

    void OnEnable() override { CheckMissionNotice(); }

    Ref<Node> _noticeObj, _marbleButton;
    Ref<SkeletonGraphic> _newSpine;
    Ref<MissionButtonLockUI> _lock; // refreshed with the badge
};

} // namespace KVRT
