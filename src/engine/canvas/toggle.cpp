/*
 * Switches toggles on and off and keeps those of a group exclusive. Each change runs through
 * `Toggle::Set`, which lets the group object or switch the others off before it updates the faces
 * and raises the event.
 */
#include "engine/canvas/toggle.h"

#include <utility>

#include "engine/scene/node.h"

namespace engine {

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    if (_group) std::erase(_group->_toggles, Ref(*this));
    _group = group;
    if (_group) _group->Register(*this);
}

void Toggle::SetFaces(Ref<Node> on, Ref<Node> off) {
    _onFace = on;
    _offFace = off;
    ShowFace();
}

void Toggle::OnPointerClick(PointerEvent& event) {
    if (AcceptsInput()) SetIsOn(!_on);
}

void Toggle::OnEnable() {
    // A clone's group may lie outside what was cloned.
    if (_group) _group->Register(*this);
}

void Toggle::Set(bool on, bool notify) {
    if (_on == on) return;
    // Set first, so that `ActiveToggle` no longer counts this one. If no other is on, it goes back
    // on, and the event reports true again.
    _on = on;
    if (_group) {
        _group->Register(*this);
        if (!on && !_group->allowSwitchOff && IsActiveAndEnabled() && !_group->ActiveToggle()) _on = true;
        if (_on) _group->NotifyToggleOn(*this, notify);
    }
    ShowFace();
    if (notify) onValueChanged(_on);
}

void Toggle::ShowFace() {
    if (_onFace) _onFace->SetActive(_on);
    if (_offFace) _offFace->SetActive(!_on);
}

void ToggleGroup::NotifyToggleOn(const Toggle& toggle, bool notify) {
    // Goes through a copy, since `Set` registers toggles and runs handlers, either of which may
    // change the list.
    for (const Ref<Toggle>& other : std::vector(_toggles)) {
        if (other && other.Get() != &toggle && other->_group.Get() == this) other->Set(false, notify);
    }
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    for (const Ref<Toggle>& toggle : _toggles) {
        if (toggle && toggle->IsOn() && toggle->_group.Get() == this) return toggle;
    }
    return {};
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // Without this, the last toggle would switch itself back on.
    const bool allowed = std::exchange(allowSwitchOff, true);
    for (const Ref<Toggle>& toggle : std::vector(_toggles)) {
        if (toggle && toggle->_group.Get() == this) toggle->Set(false, notify);
    }
    allowSwitchOff = allowed;
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(_toggles.begin(), _toggles.end(), Ref(toggle)) != _toggles.end()) return;
    // Makes room by dropping references to toggles that are gone.
    std::erase(_toggles, Ref<Toggle>());
    _toggles.emplace_back(toggle);
}

} // namespace engine
