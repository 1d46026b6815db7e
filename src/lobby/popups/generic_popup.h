#pragma once

#include "ui/popup/popup_window.h"

namespace engine {
class CanvasGroup;
}

namespace KVRT {

// A plain popup over a dimmed backdrop, for content that needs no rules of its own.
class GenericPopup : public PopupWindow {
public:
    WIRED(_group, _bg, canvasGroup)
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/Lobby/GenericPopup.prefab";

    void Open();
    void ClosePopUp(bool isUnconditional = false) override;
    bool IsShowing() const { return IsOpen(); }

    Ref<CanvasGroup> canvasGroup; // stops answering while it closes
};

} // namespace KVRT
