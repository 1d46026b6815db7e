/*
 * Adds a long press, a cool-down, a sound and an online check around the base button's handling. A
 * press starts a timer that the release stops; if the timer runs out first, it detaches the press
 * and the long click runs instead of a click.
 */
#include "ui/widgets/common_button.h"

#include "core/app/game_manager.h"
#include "data/queries/language_utility.h"
#include "engine/base/time.h"
#include "services/device/network_reachability_state.h"
#include "ui/popup/message_box_utility.h"
#include "ui/widgets/control_support.h"

namespace KVRT::UI {

void CommonButton::OnPointerDown(PointerEvent& event) {
    Button::OnPointerDown(event);
    if (!AcceptsInput()) return;
    _coroutine.Stop();
    _coroutine = StartTask(LongPress(event, _longClickDuration, Bind(this, &CommonButton::OnLongPress)));
}

void CommonButton::OnPointerUp(PointerEvent& event) {
    Button::OnPointerUp(event);
    _coroutine.Stop();
}

void CommonButton::OnLongPress() {
    SetPressed(false);
    onLongClick();
}

void CommonButton::OnPointerClick(PointerEvent& event) {
    if (_useClickDelay) {
        // Refused clicks don't extend the wait: with a delay of 0.5, after a click at 10.0 one at
        // 10.3 is dropped and one at 10.6 passes.
        if (_clickTime && Time::Real() < *_clickTime + _clickDelayTime) return;
        _clickTime = Time::Real();
    }
    if (IsInteractable()) PlayClickSound(_clickSound, _clickSoundVolume);
    // Without a `NetworkState` the click goes through as if online.
    if (_onlineCheck && GameManager::NetworkState && !GameManager::NetworkState->IsOnline()) {
        MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription("OFFLINE_MSG_02"));
        return;
    }
    Button::OnPointerClick(event);
    // Asked again because a listener of `onClick` may have disabled the button.
    if (IsInteractable()) _onClickEvent.Execute();
}

} // namespace KVRT::UI
