/*
 * Opens and closes a popup by pairing its open flag and its place on the popup stack with a
 * transition that moves the group and the backdrop.
 */
#include "ui/popup/popup_window.h"

#include "engine/canvas/image.h"

namespace KVRT {

void PopupWindow::Show() {
    _isOpen = true;
    AddPopUpIInterface();
    SetActive(true);
    _transition.Open(_group, _bg, _bgAlpha, {}, _unscaled);
}

// The popup counts as closed, and is off the stack, as soon as hiding begins, while its node stays
// active until the transition ends. A second call meanwhile returns at the exchange, and its
// `closed` does not run.
void PopupWindow::Hide(Action<> closed) {
    if (!std::exchange(_isOpen, false)) return;
    RemovePopUpIInterface();
    // The node is switched off before `closed` runs, so a callback that shows the popup again is
    // not undone.
    const auto gone = [closed = std::move(closed)](PopupWindow& self) {
        self.SetActive(false);
        if (closed) closed();
    };
    _transition.Close(_group, _bg, _bgAlpha, Bind(this, gone), _unscaled);
}

} // namespace KVRT
