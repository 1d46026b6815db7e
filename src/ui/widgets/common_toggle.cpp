/*
 * Adds a default state, separate lists for on and off, a long press and a sound to the base
 * toggle. Its own listener, added on creation, turns value changes into runs of the lists.
 */
#include "ui/widgets/common_toggle.h"

#include "core/tasks/common_utility.h"
#include "ui/widgets/control_support.h"

namespace KVRT::UI {

void CommonToggle::OnCreate() {
    onValueChanged.Add(Bind(this, &CommonToggle::onValueCahanged));
}

void CommonToggle::OnEnable() {
    Toggle::OnEnable();
    if (!isOnDefault) return;
    if (Group()) {
        // The rest of the group may not be enabled yet.
        CommonUtility::Invoke(Bind(this, &CommonToggle::SelectInGroup), InvokeDelayType::EndOfFrame);
    } else {
        SetIsOn(true);
    }
}

void CommonToggle::SelectInGroup() {
    // Already on, it has no change to make, so the group is told directly.
    if (IsOn() && Group()) {
        Group()->NotifyToggleOn(*this);
    } else {
        SetIsOn(true);
    }
}

void CommonToggle::onValueCahanged(bool isOn) {
    // Also guards against re-entry: if a list changes this toggle again, the nested call finds the
    // flag cleared and runs nothing. A flag cleared from outside stays so until it is set there
    // again.
    if (!std::exchange(isSendEvent, false)) return;
    (isOn ? onSelected : onUnselected).Execute();
    isSendEvent = true;
}

void CommonToggle::OnPointerDown(PointerEvent& event) {
    Toggle::OnPointerDown(event);
    if (!AcceptsInput()) return;
    _coroutine.Stop();
    _coroutine = StartTask(LongPress(event, LongClickDuration, Bind(this, &CommonToggle::OnLongPress)));
}

void CommonToggle::OnPointerUp(PointerEvent& event) {
    Toggle::OnPointerUp(event);
    _coroutine.Stop();
}

void CommonToggle::OnLongPress() {
    // `LongPress` has already detached the press, so the release does not switch the toggle.
    SetPressed(false);
    onLongClick.Execute();
}

void CommonToggle::OnPointerClick(PointerEvent& event) {
    Toggle::OnPointerClick(event);
    PlayClickSound(_clickSound, _clickSoundVolume);
}

} // namespace KVRT::UI
