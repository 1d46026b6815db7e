/*
 * Holds the click sound and the long-press timer that the button and the toggle share.
 */
#include "ui/widgets/control_support.h"

#include "core/tasks/wait_second.h"
#include "core/util/sound_manager_entry_extension.h"

namespace KVRT::UI {

void PlayClickSound(FXSound sound, float volume) {
    const bool allowed = sound == FXSound::None || sound == FXSound::SelectObj;
    SoundManagerEntryExtension::Play(allowed ? sound : FXSound::Btn_Click, volume);
}

// Takes the event by value, as the coroutine outlives the handler that started it. Stopping the
// task during the wait cancels `fire`.
Routine LongPress(PointerEvent press, float seconds, Action<> fire) {
    co_await WaitSecond::Get(seconds);
    press.DetachPress();
    fire();
}

} // namespace KVRT::UI
