#pragma once

#include <string>

#include "core/app/singletons.h"
#include "services/widgets_fwd.h"

namespace KVRT {

// The channel SDK's toast.
class ToastMgr : public SceneSingleton<ToastMgr> {
public:
    // Of the template that builds it.
    static constexpr auto kAddress = "Resources/Channel/Toast";

    // Built from its template in a scene that has none.
    static ToastMgr& Instance();
    // In the next frame, in place of any text that still shows.
    // A toast has no answer, so `callBack` is never called.
    void Show(std::string mess, Action<bool> callBack = {});

    Ref<Text> toastText;
    Ref<Node> panel;
    Ref<Animator> animator; // its state "Show" ends by hiding the panel
    Action<bool> callBackSponsor;

    WIRED(toastText, panel, animator)
};

// On the toast's panel, for its animation to call when it ends.
class HidePanel : public Component {
public:
    void DeActive() { SetActive(false); }
};

} // namespace KVRT
