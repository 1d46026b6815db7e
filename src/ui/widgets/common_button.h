#pragma once

#include <optional>

#include "core/sound/fx_sound.h"
#include "core/view/event_delegate_list.h"
#include "engine/canvas/button.h"

namespace KVRT::UI {

// The game's button: a click sound, a long press, and optionally a cool-down and an online check.
class CommonButton : public Button {
public:
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;

    Event<> onLongClick;             // and then the release is no click
    EventDelegateList _onClickEvent; // after `onClick`

    float _longClickDuration = 1;
    FXSound _clickSound = FXSound::Btn_Click;
    float _clickSoundVolume = 1;
    bool _onlineCheck = false;
    bool _useClickDelay = false;
    float _clickDelayTime = 0.5f;

private:
    void OnLongPress();

    std::optional<double> _clickTime;
    Task _coroutine;
};

} // namespace KVRT::UI
