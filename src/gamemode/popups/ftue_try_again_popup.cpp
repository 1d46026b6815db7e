/*
 * Fades the advice in and out, killing the running fade before each new one, so that an unfinished
 * fade-out cannot switch off a popup that has just been reopened.
 */
#include "gamemode/popups/ftue_try_again_popup.h"

namespace KVRT {

void FtueTryAgainPopup::Open(bool tilePassed) {
    _description->SetLanguage(tilePassed ? "TRY_AGAIN_DESC_PASSED" : "TRY_AGAIN_DESC");
    SetActive(true);
    _isOpen = true;
    AddPopUpIInterface();
    _fade.Kill();
    _fade = Tween::Alpha(_group, 1, _fadeInTime);
}

void FtueTryAgainPopup::Close() {
    _isOpen = false;
    RemovePopUpIInterface();
    _fade.Kill();
    _fade = Tween::Alpha(_group, 0, _fadeOutTime).OnComplete(Bind(this, &Component::SetActive, false));
}

} // namespace KVRT
