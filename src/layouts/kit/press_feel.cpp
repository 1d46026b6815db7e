#include "layouts/kit/press_feel.h"

#include "engine/base/time.h"
#include "engine/canvas/graphic.h"

namespace KVRT::kit {

PressFeel::PressFeel(Selectable& control, Node& face) : _face(face) {
    control.onStateChanged.Add(Bind(this, &PressFeel::Show));
    SetEnabled(false);
}

void PressFeel::Show(Selectable::State state) {
    constexpr float kPressedScale = 0.92f;
    // A push as well as a goal: a click whose release comes in the frame of its press still sinks the face and lets
    // it spring back, where a goal alone would be undone before the frame is drawn.
    constexpr float kPressSpeed = -3.5f;
    const bool pressed = state == Selectable::State::Pressed;
    _target = pressed ? kPressedScale : 1;
    if (pressed) _speed = std::min(_speed, kPressSpeed);
    SetEnabled(true);

    const bool pale = state == Selectable::State::Disabled;
    if (std::exchange(_pale, pale) == pale) return;
    for (const auto& graphic : _face->GetAllInChildren<Graphic>(Search::All)) graphic->SetGrey(pale);
}

void PressFeel::OnFrame() {
    constexpr float kStiffness = 900, kDamping = 26, kLongestStep = 1.f / 45;
    const float step = std::min(Time::UnscaledDelta(), kLongestStep);
    const float scale = _face->Scale().x;
    _speed += ((_target - scale) * kStiffness - _speed * kDamping) * step;
    _face->SetScale(scale + _speed * step);
    if (std::abs(_target - scale) < 0.002f && std::abs(_speed) < 0.02f) SetEnabled(false);
}

void PressFeel::OnDisable() {
    _speed = 0;
    if (_face) _face->SetScale(_target);
}

} // namespace KVRT::kit
