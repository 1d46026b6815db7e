/*
 * Runs the plan chooser and the popup around it. Init selects the monthly plan and shows the pass
 * held; a click on a choice changes the selection, and the buy button sends the selected plan's ID
 * to billing. A successful answer raises OnBoughtVIP, which closes the popup, while the days
 * themselves are added by VipSubscriptionManager.
 */
#include "rewards/shop/vip_subscription_ui.h"

#include "core/util/sound_manager_entry_extension.h"
#include "data/queries/language_utility.h"
#include "data/state/data_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "rewards/shop/vip_subscription_manager.h"
#include "services/billing/billing_manager.h"
#include "ui/popup/tween_animation_utility.h"
#include "ui/widgets/common_button.h"
#include "ui/widgets/common_text.h"

namespace KVRT {

// ClickedBuy looks the ID up with `at`, which throws for an option without an entry here.
const std::map<VIPSubscriptionUI::SubOptions, std::string_view> VIPSubscriptionUI::SubIDs{
    {SubOptions::Weekly, "SHOP_VIP_SUB_WEEKLY"},
    {SubOptions::Monthly, "SHOP_VIP_SUB_MONTHLY"},
    {SubOptions::Yearly, "SHOP_VIP_SUB_YEARLY"}};

void VIPSubscriptionUI::OnCreate() {
    if (_buyButton) _buyButton->onClick.Add(Bind(this, &VIPSubscriptionUI::ClickedBuy));
    for (const SubUI& choice : _subChoices) {
        choice.button->onClick.Add(Bind(this, &VIPSubscriptionUI::SelectOption, choice.type));
    }
}

void VIPSubscriptionUI::Init() {
    SelectOption(SubOptions::Monthly);
    ShowHeld();
}

// The flag is asked first because the stored end outlives the pass: an expired one would otherwise
// still be shown as held.
std::optional<DateTime> VIPSubscriptionUI::HeldUntil() const {
    if (!DataManager::PlayerInfo.IsVIPSubscriber) return std::nullopt;
    return VipSubscriptionManager::SubscriptionEnd();
}

void VIPSubscriptionUI::ShowHeld() {
    // Remembered so that OnFrame rebuilds the labels only when the end changes: on a first grant,
    // an extension or the expiry.
    _shownEnd = HeldUntil();
    _heldLabel->GetNode().SetActive(_shownEnd.has_value());
    if (_shownEnd) {
        _heldLabel->SetText(
            LanguageUtility::GetDescriptionFormat("VIP_HELD_UNTIL", _shownEnd->ToLocalTime().ToString("yyyy-MM-dd")));
    }
    _buyLabel->SetLanguage(_shownEnd ? "VIP_EXTEND" : "VIP_SUBSCRIBE");
}

void VIPSubscriptionUI::OnFrame() {
    if (HeldUntil() != _shownEnd) ShowHeld();
}

void VIPSubscriptionUI::SelectOption(SubOptions option) {
    _selectedOption = option;
    // Tweens still running from the last choice would go on pulling the same nodes towards their
    // old scales.
    for (Tween& tween : _scales) tween.Kill();
    _scales.clear();
    for (const SubUI& choice : _subChoices) {
        const float scale = choice.type == option ? 1.15f : 1;
        _scales.push_back(Tween::Scale(choice.transform, scale, 0.25f).Ease(Ease::OutBack));
    }
}

void VIPSubscriptionUI::ClickedBuy() {
    BillingManager::Instance().BuyProduct(std::string(SubIDs.at(_selectedOption)), ShopSource::Popup,
                                          Bind(this, &VIPSubscriptionUI::OnBuyResult));
}

void VIPSubscriptionUI::OnBuyResult(bool success) {
    if (success) OnBoughtVIP();
}

// Takes a month as 30 days and a year as 365, so a monthly price of 30 gives 7 a week. A weekly
// price comes back unchanged.
float VIPSubscriptionUI::GetPricePerWeek(SubOptions type, float price) {
    switch (type) {
        case SubOptions::Monthly: return price / 30 * 7;
        case SubOptions::Yearly: return price / 365 * 7;
        default: return price;
    }
}

void VipSubscriptionPopup::OnCreate() {
    if (_ui) _ui->OnBoughtVIP.Add(Bind(this, &VipSubscriptionPopup::OnClickClose));
}

void VipSubscriptionPopup::Open() {
    _isShowing = true;
    SetActive(true);
    // Undoes the lock that Close puts on a popup that is kept for another opening.
    if (_canvasGroup) _canvasGroup->SetInteractable(true);
    if (_ui) _ui->Init();
    AddPopUpIInterface();
    SoundManagerEntryExtension::Play(FXSound::VipSubPopup);
    TweenAnimationUtility::OpenPopUpTween(objMainUIGroup, _bgImage, _bgAlphaMaxValue);
}

void VipSubscriptionPopup::Close(bool isDestory) {
    // A second call during the closing animation stops here, so the popup is unregistered once per
    // opening. The node stays active until the animation calls OnClosed.
    if (!std::exchange(_isShowing, false)) return;
    if (_canvasGroup) _canvasGroup->SetInteractable(false);
    RemovePopUpIInterface();
    TweenAnimationUtility::ClosePopUpTween(objMainUIGroup, _bgImage, _bgAlphaMaxValue,
                                           Bind(this, &VipSubscriptionPopup::OnClosed, isDestory));
}

void VipSubscriptionPopup::OnClosed(bool isDestory) {
    if (isDestory) return GetNode().Destroy();
    SetActive(false);
}

} // namespace KVRT
