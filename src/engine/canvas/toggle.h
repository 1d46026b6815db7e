#pragma once

#include <vector>

#include "engine/canvas/selectable.h"

namespace engine {

class ToggleGroup;

// A control that is on or off. A change raises `onValueChanged` whether a tap or code made it.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    explicit Toggle(bool on = false) : _on(on) {}

    bool IsOn() const { return _on; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    Ref<ToggleGroup> Group() const { return _group; }
    void SetGroup(Ref<ToggleGroup> group);
    // The nodes shown only while it is on, and only while it is off.
    void SetFaces(Ref<Node> on, Ref<Node> off = {});

    void OnPointerClick(PointerEvent& event) override;
    void OnEnable() override;

    Event<bool> onValueChanged;

private:
    friend class ToggleGroup;

    void Set(bool on, bool notify);
    void ShowFace();

    bool _on;
    Ref<ToggleGroup> _group;
    Ref<Node> _onFace, _offFace;
};

// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    // Switches the others off.
    void NotifyToggleOn(const Toggle& toggle, bool notify = true);
    Ref<Toggle> ActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);

    // Otherwise the toggle that is on stays on when it is switched off, and says so again.
    bool allowSwitchOff = false;

private:
    friend class Toggle;

    void Register(Toggle& toggle);

    std::vector<Ref<Toggle>> _toggles;
};

} // namespace engine
