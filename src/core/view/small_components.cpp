/*
 * Gives small layout components their behaviour; each works alone, with no state shared between
 * them.
 */
#include "core/view/small_components.h"

#include "core/tasks/common_utility.h"
#include "engine/base/time.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/input/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace KVRT {

void UnderLineText::UpdateLine() {
    if (_text && _rt) _rt->SetSizeDelta({_text->PreferredWidth() + _widthOffset, _heightOffset});
}

bool RayCastFilter::IsRaycastLocationValid(Vec2 screenPosition, const Viewpoint& viewpoint) {
    const auto box = GetComponent<BoxCollider>();
    if (!box) return true;
    const Vec2 point = GetNode().ToLocal(viewpoint.ScreenToWorld(screenPosition)) - GetNode().LocalRect().Center();
    // With offset (10, 0) and size (40, 20), x from -10 to 30 and y from -10 to 10 count as hits.
    return Rect::Between(box->Offset() - box->Size() / 2.f, box->Offset() + box->Size() / 2.f).Contains(point);
}

void ScreenShotEf::OnEnable() {
    _bg->SetColor(Color::White());
    // A fade left from an earlier showing could otherwise call Finish during this one.
    _fade.Kill();
    _fade = Tween::Alpha(_bg, 0, _duration).OnComplete(Bind(this, &ScreenShotEf::Finish));
}

void ScreenShotEf::Finish() {
    _completeEvent.Execute();
    SetActive(false);
}

void RotateAround::OnStart() {
    _pos = GetNode().AnchoredPosition();
    _isRotate = false;
}

void RotateAround::StartRotate() {
    constexpr float kEndScale = 0.6f, kSeconds = 0.5f;
    // Going back to the saved position keeps repeated runs from drifting.
    GetNode().SetAnchoredPosition(_pos);
    _isRotate = true;
    Tween::Scale(this, 1, kEndScale, kSeconds).OnComplete(Bind(this, [](RotateAround& self) {
        self._isRotate = false;
    }));
}

void RotateAround::OnFrame() {
    constexpr float kDegreesPerSecond = 350;
    if (!_isRotate) return;
    // The flag stays up for half a second, so the node covers about 175 degrees.
    const Vec3 turn{0, 0, kDegreesPerSecond * Time::Delta()};
    GetNode().SetPosition(CommonUtility::RotatePointAroundPivot(GetNode().Position(), _target->Position(), turn));
    GetNode().SetRotation(0);
}

void DragThreshold::OnCreate() {
    constexpr float inchToCm = 2.54f;
    // Centimetres become whole pixels: 0.5 cm at 160 dpi is 31.5, cut to 31.
    EventSystem::SetDragThreshold(int(dragThresholdCM * Screen::Dpi() / inchToCm));
}

} // namespace KVRT
