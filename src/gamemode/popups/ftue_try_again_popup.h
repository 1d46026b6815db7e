#pragma once

#include "core/app/common_behaviour.h"
#include "core/scene/pop_up.h"
#include "engine/canvas/canvas.h"
#include "engine/tween/tween.h"

namespace KVRT {

// Invites a first-time player to try again while the song rewinds.
class FtueTryAgainPopup : public CommonBehaviour, public IPopUp {
public:
    WIRED(_group)
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/UI/FtueTryAgainPopup.prefab";
    void Open();
    void Close();
    // The back key closes it as a tap does, and the song goes on as after the tap.
    void ClosePopUp(bool isUnconditional) override { Close(); }
    bool IsOpen() const { return _isOpen; }

    Ref<CanvasGroup> _group;
    float _fadeInTime = 0, _fadeOutTime = 0;

private:
    Tween _fade;
    bool _isOpen = false;
};

} // namespace KVRT
