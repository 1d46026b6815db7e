/*
 * Runs the consent popup from its opening to its result. Open stores the caller's callback, clears
 * the choices and plays the opening tween. The toggle handlers then set the flags, and
 * UpdateButton makes the confirm button follow IsValid. Close plays the closing tween, and the
 * callback runs when that tween ends, just before the popup is hidden.
 */
#include "services/publisher/publisher_policy_ui.h"

#include "data/options/option_data_manager.h"
#include "data/queries/key_value_info_utility.h"
#include "data/queries/language_utility.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/toggle.h"
#include "engine/platform/device.h"
#include "ui/popup/message_box_utility.h"
#include "ui/popup/tween_animation_utility.h"

namespace KVRT {

void PublisherPolicyUI::Open(Action<> onPolicyResult) {
    SetActive(true);
    AddPopUpIInterface();
    _onPolicyResult = onPolicyResult;
    // Closing hides the popup and keeps the object, so the answers of an earlier run would still
    // stand here without this reset.
    _IsPrivacySummary = _IsTosMerge = _IsNightPush = false;
    for (const auto& toggle : {_togglePrivacySummary, _toggleTosMerge, _toggleNightPush}) toggle->SetIsOn(false);
    UpdateButton();
    TweenAnimationUtility::OpenPopUpTween(_objMainUIGroup, _imageMainUIBg, _popUpAlphaValue);
}

void PublisherPolicyUI::Close() {
    RemovePopUpIInterface();
    TweenAnimationUtility::ClosePopUpTween(_objMainUIGroup, _imageMainUIBg, _popUpAlphaValue,
                                           Bind(this, [](PublisherPolicyUI& self) {
                                               // The callback is a static member, so the lambda
                                               // reaches it without `self`.
                                               _onPolicyResult();
                                               self.SetActive(false);
                                           }));
}

void PublisherPolicyUI::ClosePopUp(bool isUnconditional) {
    // A request that is not unconditional is ignored, and the popup stays up.
    if (isUnconditional) Close();
}

void PublisherPolicyUI::UpdateButton() {
    _btnConfirm->SetInteractable(IsValid());
    _btnConfirmImg->SetSprite(_btnSprite[IsValid() ? 0 : 1]);
}

void PublisherPolicyUI::OnClickPrivacySummary(bool active) {
    _IsPrivacySummary = active;
    if (active) Close();
}

void PublisherPolicyUI::OnClickTosMerge(bool active) {
    _IsTosMerge = active;
    UpdateButton();
}

void PublisherPolicyUI::OnClickPrivacySummaryDetails() const {
    UrlOpener::Instance().Open(KeyValueInfoUtility::GetValue<std::string>("PRIVACY_POLICY"));
}

void PublisherPolicyUI::OnClickTosMergeDetails() const {
    UrlOpener::Instance().Open(KeyValueInfoUtility::GetValue<std::string>("TERMS_OF_SERVICE"));
}

void PublisherPolicyUI::OnClickNightPushDetails() const {
    MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription("PUBLISHERPOLICY_NIGHTPUSH_DETAIL_MSG"));
}

void PublisherPolicyUI::OnClickConfirm() {
    // Repeats the test behind the button's state, so a click that arrives while the choices are
    // not valid stores nothing.
    if (!IsValid()) return;
    OptionDataManager::Instance().SetNightPush(_IsNightPush);
    Close();
}

// Answers the close button with a message and leaves the popup open.
void PublisherPolicyUI::OnClickClose() const {
    MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription("PUBLISHERPOLICY_ERROR_MSG"));
}

} // namespace KVRT
