#pragma once

#include "core/sound/fx_sound.h"
#include "core/view/event_delegate_list.h"
#include "engine/canvas/toggle.h"

namespace KVRT::UI {

// The game's toggle: a click sound, a long press, and a list for each direction.
class CommonToggle : public Toggle {
public:
    using Toggle::Toggle;

    void onValueCahanged(bool isOn);

    void OnCreate() override;
    void OnEnable() override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;

    EventDelegateList onSelected, onUnselected, onLongClick;

    bool isOnDefault = false; // switches itself on whenever it is shown
    bool isSendEvent = true;  // cleared around a change that should run no list
    FXSound _clickSound = FXSound::Btn_Click;
    float _clickSoundVolume = 1;
    float LongClickDuration = 1;

private:
    void SelectInGroup();
    void OnLongPress();

    Task _coroutine;
};

} // namespace KVRT::UI
