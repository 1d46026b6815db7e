#pragma once

#include "core/app/common_behaviour.h"
#include "core/scene/pop_up.h"
#include "services/widgets_fwd.h"

namespace KVRT {

// Sends the player to the game's store page.
class RateAppPopupUI : public CommonBehaviour, public IPopUp {
public:
    // Of the template that builds it.
    static constexpr auto kAddress = "Resources/Publisher/RateAppPopup";

    void Init() { _oneTimeRate = false; }
    void Open();
    void Close(bool isDestory);
    void ClosePopUp(bool) override { Close(false); }
    void OnClickRateApp();
    void OnClickClose() { Close(false); }

    Ref<Image> _bgImage;
    float _bgAlphaMaxValue = 0.8f;
    Ref<Node> _mainUIGroup;

private:
    bool _oneTimeRate = false;

    WIRED(_bgImage, _mainUIGroup)
};

} // namespace KVRT
