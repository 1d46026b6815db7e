#include "lobby/popups/generic_popup.h"

#include "engine/canvas/canvas.h"

namespace KVRT {

void GenericPopup::Open() {
    // A close took its input away; a popup opened again must answer again.
    canvasGroup->SetInteractable(true);
    Show();
}

void GenericPopup::ClosePopUp(bool) {
    canvasGroup->SetInteractable(false);
    Hide();
}

} // namespace KVRT
