#pragma once

#include "core/app/common_behaviour.h"
#include "core/scene/pop_up.h"
#include "engine/canvas/canvas.h"
#include "engine/tween/tween.h"
#include "ui/widgets/common_text.h"

namespace KVRT {

// Invites a first-time player to try again while the song rewinds.
class FtueTryAgainPopup : public CommonBehaviour, public IPopUp {
public:
    WIRED(_group, _description, _prompt)
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/UI/FtueTryAgainPopup.prefab";
    // Its advice names what went wrong: a tile let pass, or a touch beside the tiles.
    void Open(bool tilePassed = false);
    // "Tap to try again" shows once the rewind has ended; a tap during the rewind goes on when it ends, unprompted.
    void AwaitTap() { _prompt->SetActive(true); }
    void Close();
    // The back key closes it as a tap does, and the song goes on as after the tap.
    void ClosePopUp(bool isUnconditional) override { Close(); }
    bool IsOpen() const { return _isOpen; }

    Ref<CanvasGroup> _group;
    Ref<CommonText> _description;
    Ref<Node> _prompt;
    float _fadeInTime = 0, _fadeOutTime = 0;

private:
    Tween _fade;
    bool _isOpen = false;
};

} // namespace KVRT
