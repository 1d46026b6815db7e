#include "gamemode/popups/in_game_quit_popup.h"

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "gamemode/popups/play_cost.h"
#include "ui/popup/tween_animation_utility.h"

namespace KVRT {

// Both tweens run in unscaled time, since the song is paused.
void InGameQuitPopup::Open(Action<> quit, Action<> cancel) {
    _quit = std::move(quit);
    _cancel = std::move(cancel);
    _isClicked = false;
    _costText->SetText(std::to_string(CurrentPlayCost()));
    AddPopUpIInterface();
    SetActive(true);
    _transition.Kill();
    _transition = TweenAnimationUtility::OpenPopUpTween(_group, _bg, _bgAlpha).Unscaled();
}

void InGameQuitPopup::Answer(Action<> action) {
    if (std::exchange(_isClicked, true)) return;
    action();
    _quit = _cancel = nullptr;
    RemovePopUpIInterface();
    _transition.Kill();
    _transition =
        TweenAnimationUtility::ClosePopUpTween(_group, _bg, _bgAlpha, Bind(this, &Component::SetActive, false))
            .Unscaled();
}

} // namespace KVRT
