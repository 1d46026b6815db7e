/*
 * Turns the node about `_target` while a scale tween runs; the tween's end clears the flag that
 * lets `OnFrame` move it. `_target` must be set before `StartRotate`.
 */
#include "core/view/rotate_around.h"

#include "core/tasks/common_utility.h"
#include "engine/base/time.h"
#include "engine/tween/tween.h"

namespace KVRT {

void RotateAround::OnStart() {
    _pos = GetNode().AnchoredPosition();
    _isRotate = false;
}

void RotateAround::StartRotate() {
    constexpr float kEndScale = 0.6f, kSeconds = 0.5f;
    // Each run begins from the place saved in `OnStart`, not where the last one ended.
    GetNode().SetAnchoredPosition(_pos);
    _isRotate = true;
    Tween::Scale(this, 1, kEndScale, kSeconds).OnComplete(Bind(this, [](RotateAround& self) {
        self._isRotate = false;
    }));
}

void RotateAround::OnFrame() {
    constexpr float kDegreesPerSecond = 350;
    if (!_isRotate) return;
    // Scaled by frame time: half a second covers about 175 degrees.
    const Vec3 turn{0, 0, kDegreesPerSecond * Time::Delta()};
    GetNode().SetPosition(CommonUtility::RotatePointAroundPivot(GetNode().Position(), _target->Position(), turn));
    GetNode().SetRotation(0);
}

} // namespace KVRT
