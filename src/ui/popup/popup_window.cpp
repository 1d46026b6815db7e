#include "ui/popup/popup_window.h"

#include "engine/canvas/image.h"
#include "ui/popup/tween_animation_utility.h"

namespace KVRT {

void PopupWindow::Show() {
    _isOpen = true;
    AddPopUpIInterface();
    SetActive(true);
    _transition.Kill();
    _transition = TweenAnimationUtility::OpenPopUpTween(_group, _bg, _bgAlpha).Unscaled(_unscaled);
}

void PopupWindow::Hide(Action<> closed) {
    if (!std::exchange(_isOpen, false)) return;
    RemovePopUpIInterface();
    _transition.Kill();
    const auto gone = [closed = std::move(closed)](PopupWindow& self) {
        self.SetActive(false);
        if (closed) closed();
    };
    _transition = TweenAnimationUtility::ClosePopUpTween(_group, _bg, _bgAlpha, Bind(this, gone)).Unscaled(_unscaled);
}

} // namespace KVRT
