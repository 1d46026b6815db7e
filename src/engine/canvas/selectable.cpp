/*
 * Keeps a control's own switch and its press, and raises `onStateChanged` with the resulting state
 * when either changes.
 */
#include "engine/canvas/selectable.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/node.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    if (_interactable == interactable) return;
    _interactable = interactable;
    // Cleared before the event, so that a control switched off in mid-press does not come back as
    // Pressed.
    _pressed = false;
    onStateChanged(GetState());
}

bool Selectable::IsInteractable() const {
    for (Ref<Node> node = GetNode(); node; node = node->Parent()) {
        if (!node->Has(ComponentKind::CanvasGroup)) continue;
        const auto group = node->Get<CanvasGroup>();
        // One enabled group that refuses is enough, however far up; a disabled group has no say.
        if (group && group->IsEnabled() && !group->IsInteractable()) return false;
    }
    return _interactable;
}

Selectable::State Selectable::GetState() const {
    if (!_interactable) return State::Disabled;
    return _pressed ? State::Pressed : State::Normal;
}

void Selectable::OnPointerDown(PointerEvent& event) {
    if (AcceptsInput()) SetPressed(true);
}

void Selectable::OnPointerUp(PointerEvent& event) {
    SetPressed(false);
}

void Selectable::SetPressed(bool pressed) {
    if (_pressed == pressed) return;
    _pressed = pressed;
    onStateChanged(GetState());
}

} // namespace engine
