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
    void ClosePopUp(bool isUnconditional) override { Close(); }

    Ref<CanvasGroup> _group;
    float _fadeInTime = 0, _fadeOutTime = 0;

private:
    Tween _fade;
};

} // namespace KVRT
