#pragma once

#include "engine/canvas/pointer_event.h"
#include "engine/scene/component.h"

namespace engine {

// The base of the controls. It has no look of its own: a theme answers `onStateChanged`.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class State { Normal, Pressed, Disabled };

    // Its own switch; `IsInteractable` also asks the canvas groups above it.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool IsInteractable() const;
    State GetState() const;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnDisable() override { SetPressed(false); }

    Event<State> onStateChanged;

protected:
    bool AcceptsInput() const { return IsActiveAndEnabled() && IsInteractable(); }
    void SetPressed(bool pressed);

private:
    bool _interactable = true, _pressed = false;
};

} // namespace engine
