/*
 * Writes both scale factors into the skeleton's data once, on creation; changing them later does
 * nothing.
 */
#include "ui/effects/spine_bone_ctrl.h"

#include "engine/skeleton/skeleton_graphic.h"

namespace KVRT {

void SpineBoneCtrl::OnCreate() {
    const auto skeleton = GetComponent<SkeletonGraphic>();
    if (skeleton && skeleton->Data()) skeleton->Data()->SetSetupScale("Size", {_scaleX, _scaleY});
}

} // namespace KVRT
