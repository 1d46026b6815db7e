#pragma once

#include "ui/popup/popup_window.h"

namespace engine {
class Text;
}

namespace KVRT {

// Asks whether to leave a paused song.
class InGameQuitPopup : public PopupWindow {
public:
    WIRED(_group, _bg, _costText)
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/UI/InGameQuitPopup.prefab";

    // The song is paused, so it opens and closes in unscaled time.
    InGameQuitPopup() : PopupWindow(true) {}

    void Open(Action<> quit, Action<> cancel);
    void OnClickQuit() { Answer(_quit); }
    void OnClickCancel() { Answer(_cancel); }
    void ClosePopUp(bool isUnconditional) override { OnClickCancel(); }

    Ref<Text> _costText;

private:
    void Answer(Action<> action);

    Action<> _quit, _cancel;
};

} // namespace KVRT
