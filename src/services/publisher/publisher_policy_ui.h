#pragma once

#include <array>
#include <memory>

#include "core/app/common_behaviour.h"
#include "core/scene/pop_up.h"
#include "services/widgets_fwd.h"

namespace KVRT {

// Asks the player to accept the privacy summary and the terms, and to choose night-time notifications.
class PublisherPolicyUI : public CommonBehaviour, public IPopUp {
public:
    // Of the template that builds it.
    static constexpr auto kAddress = "Resources/Publisher/PublisherPolicyPopup";

    void Open(Action<> onPolicyResult);
    void Close();
    void ClosePopUp(bool isUnconditional) override;
    bool IsValid() const { return _IsPrivacySummary; }
    void UpdateButton();

    void OnClickPrivacySummary(bool active);
    void OnClickTosMerge(bool active);
    void OnClickNightPush(bool active) { _IsNightPush = active; }
    void OnClickPrivacySummaryDetails() const;
    void OnClickTosMergeDetails() const;
    void OnClickNightPushDetails() const;
    void OnClickConfirm();
    void OnClickClose() const;

    Ref<Node> _objMainUIGroup;
    Ref<Image> _imageMainUIBg, _btnConfirmImg;
    float _popUpAlphaValue = 0;
    Ref<Button> _btnConfirm;
    std::array<std::shared_ptr<Sprite>, 2> _btnSprite; // usable, not usable
    Ref<Toggle> _togglePrivacySummary, _toggleTosMerge, _toggleNightPush;

private:
    static inline Action<> _onPolicyResult;
    bool _IsPrivacySummary = false, _IsTosMerge = false, _IsNightPush = false;
};

} // namespace KVRT
