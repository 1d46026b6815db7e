/*
 * Builds the popup as a frame with an empty title and a close control that calls ClosePopUp, and
 * hands the popup the backdrop, the frame's group and a canvas group on that group.
 */
#include "engine/canvas/canvas.h"
#include "layouts/kit/kit.h"
#include "lobby/popups/generic_popup.h"

namespace KVRT {
namespace {

using namespace kit;

void BuildGenericPopup(Node& root) {
    auto& popup = root.Add<GenericPopup>();
    const PopupParts frame =
        PopupFrame(root, {600, 700}, "", Bind(popup, [](GenericPopup& self) { self.ClosePopUp(); }));
    popup._group = frame.group;
    popup._bg = frame.backdrop;
    popup.canvasGroup = frame.group.Add<CanvasGroup>();
    ForTutorial(frame.close);
}

const TemplateRegistration kGeneric{GenericPopup::kAddress, BuildGenericPopup};

} // namespace
} // namespace KVRT
