/*
 * Shows the box's progress and contents and turns taps into events for whoever opened it. Open
 * swaps in the caller's callbacks, fills the widgets through Init and starts the opening
 * transition, which leads to Reveal; the box animation's events then show the details. A tap on
 * confirm raises OnCollect and closes, a tap on the video button raises OnCollect only, and a tap
 * on close closes and raises OnClose. _isOpen guards these steps against a late callback or a
 * second tap. OnClosed hides everything and may move the tutorial on.
 */
#include "rewards/boxes/gift_box_popup_ui.h"

#include <algorithm>

#include "core/util/sound_manager_entry_extension.h"
#include "data/queries/bonus_box_utility.h"
#include "data/queries/language_utility.h"
#include "data/queries/tower_queries.h"
#include "data/queries/tutorial_queries.h"
#include "data/state/data_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "rewards/boxes/box_support.h"
#include "services/analytics/analytics_manager.h"
#include "services/config/config_records.h"
#include "ui/popup/tween_animation_utility.h"
#include "ui/util/spine_utility.h"
#include "ui/widgets/common_button.h"

namespace KVRT {
namespace {

constexpr int kGiftTutorialPhase = 17, kCraftTutorialPhase = 14;

} // namespace

void GiftBoxPopupUI::Open(Action<CollectMode> onCollectCallback, Action<> onCloseCallback) {
    OnCollect.Clear();
    OnClose.Clear();
    OnCollect.Add(std::move(onCollectCallback));
    OnClose.Add(std::move(onCloseCallback));
    Init();
    AddPopUpIInterface();
    // Set before the transition starts, as Reveal does nothing while this is false.
    _isOpen = true;
    SetActive(true);
    // The details show with the box a few frames on. Their pictures, such as the grey forms of the buttons that a box
    // not yet full leaves pale, are made meanwhile: made in that frame, they took most of it.
    DecodeAheadWhatImagesDraw(*_activeGroup);
    _transition.Open(_mainUIGroup, _bgImage, _bgAlphaMaxValue, Bind(this, &GiftBoxPopupUI::Reveal));
}

// Reads the player's state once, at opening. The click handlers test the flags set here, so a key
// or box gained while the popup shows counts only at the next Open.
void GiftBoxPopupUI::Init() {
    const PlayerInfoData& player = DataManager::PlayerInfo;
    _isVipSub = player.IsVIPSubscriber;
    // A subscriber is taken out of the plain VIP case, so at most one of the two VIP buttons
    // shows.
    _isVip = player.IsVip() && !_isVipSub;

    const BonusBoxGiftConfig* gift = BonusBoxUtility::GetCurrentGiftConfig();
    const BonusBoxGiftConfig step = gift ? *gift : BonusBoxGiftConfig{};
    const int required = step.requiredBoxes, collected = DataManager::BonusBoxInfo.BoxesCollected;
    _canUnlockBonusBox = collected >= required;
    _curGoldKey = player.GoldKey;
    // A VIP, for life or by a pass, opens a full box for nothing: no key, and no video either.
    _haveKey = _curGoldKey > 0 || !player.NeedsVideo();

    for (const auto& button : _collectButtons) {
        button->SetInteractable(_canUnlockBonusBox && _haveKey);
        button->GetNode().SetActive(player.NeedsVideo());
    }
    // The video needs a full box but no key, unlike the buttons above.
    _collectAdButton->SetInteractable(_canUnlockBonusBox);
    _collectAdButton->GetNode().SetActive(player.NeedsVideo());
    // A VIP opens for nothing, but only a full box.
    _collectVipButton->GetNode().SetActive(_isVip);
    _collectVipSubButton->GetNode().SetActive(_isVipSub);
    _collectVipButton->SetInteractable(_canUnlockBonusBox);
    _collectVipSubButton->SetInteractable(_canUnlockBonusBox);
    _goldKeyLabel->SetText(std::to_string(_curGoldKey));

    // Extra boxes don't overfill the bar: 12 of 10 gives 1.2, clamped to 1, and 3 of 10 gives 0.3.
    // The test on required keeps the division from a zero.
    _progressBar->SetFillAmount(required > 0 ? std::clamp(float(collected) / float(required), 0.f, 1.f) : 0);
    _progressBarText->SetText(_canUnlockBonusBox
                                  ? LanguageUtility::GetDescription("BONUSBOX_FULL")
                                  : LanguageUtility::GetDescriptionFormat("BONUSBOX_PROGRESS", collected, required));

    // Rows of the last opening would otherwise stay, since the loop below only shows rows and
    // hides none.
    HideRows(_bonusMaterialInfo);
    const std::pair<RewardType, int> contents[] = {
        {RewardType::Gold, step.rewardCoin},        {RewardType::Ruby, step.rewardGems},
        {RewardType::Material_1, step.rewardPaper}, {RewardType::Material_2, step.rewardScissor},
        {RewardType::Material_3, step.rewardPen},   {RewardType::Material_4, step.rewardInk}};
    for (const auto& [type, amount] : contents) {
        if (amount > 0) ShowRow(_bonusMaterialInfo, type, amount);
    }
}

void GiftBoxPopupUI::Reveal() {
    // A popup closed before the opening transition calls back must not start its box.
    if (!_isOpen) return;
    SpineUtility::SetAnimationSkin(_boxSpine, "BonusBox");
    _boxSpine->SetToSetupPose();
    _boxSpine->SetActive(true);
    SpineUtility::SetAnimation(_boxSpine, 0, "Intro", false,
                               {.spineEvent = Bind(this, &GiftBoxPopupUI::OnRevealEvent)});
    SpineUtility::AddAnimation(_boxSpine, 0, "idle", true);
}

void GiftBoxPopupUI::OnRevealEvent(const SkeletonEvent& event) {
    if (event.value != 1) return;
    if (event.name == "TXT") _activeGroup->SetActive(true);
    if (event.name == "Sound") SoundManagerEntryExtension::Play(FXSound::BonusBoxOpenPop);
}

void GiftBoxPopupUI::OnClickConfirm() {
    if (!_isOpen || !_canUnlockBonusBox || !_haveKey) return;
    const bool isVip = _isVip || _isVipSub;
    // The key is paid as the box opens, with its goods.
    AnalyticsManager::Instance().LogEvent(isVip ? "OpenBoxByVIP" : "OpenBoxByKey");
    // Handlers run while the popup still counts as open; Close comes after them. OnClose isn't
    // raised on this path.
    OnCollect(CollectMode::GoldKey);
    Close();
}

void GiftBoxPopupUI::OnBonusBoxAdClick() {
    if (!_isOpen || !_canUnlockBonusBox || StopIfOffline()) return;
    // The road closes the popup once the video has paid.
    OnCollect(CollectMode::RewardedAd);
}

void GiftBoxPopupUI::OnClickClose() {
    if (!_isOpen) return;
    Close();
    OnClose();
}

void GiftBoxPopupUI::Close() {
    // The exchange lets only the first call through, so one removal answers the one
    // AddPopUpIInterface in Open.
    if (!std::exchange(_isOpen, false)) return;
    RemovePopUpIInterface();
    _transition.Close(_mainUIGroup, _bgImage, _bgAlphaMaxValue, Bind(this, &GiftBoxPopupUI::OnClosed));
}

void GiftBoxPopupUI::OnClosed() {
    // If the popup was opened again before this callback, hiding it now would take away the new
    // showing.
    if (_isOpen) return;
    SetActive(false);
    _activeGroup->SetActive(false);
    _boxSpine->SetActive(false);
    _boxSpine->Reset();
    // The rest is for a player between the two phases: gift phase done, craft phase not.
    if (!TutorialManager::IsPhaseComplete(kGiftTutorialPhase) ||
        TutorialManager::IsPhaseComplete(kCraftTutorialPhase)) {
        return;
    }
    if (const auto tutorial = TutorialManager::Instance()) tutorial->CheckTutorial(CheckType::Lobby);
    TopUpTutorialRecipe();
}

// The tutorial's first craft must not fail for want of materials.
void GiftBoxPopupUI::TopUpTutorialRecipe() {
    const auto* group = TutorialDataGroupUtility::GetTutorialInfoData(kCraftTutorialPhase);
    if (!group || group->Value.empty()) return;
    const auto* recipe = RecipeInfoUtility::GetRecipeInfoData(group->Value.front());
    if (!recipe) return;
    auto& materials = DataManager::PlayerInfo.MaterialInfo;
    // Uses the shorter of the two lists, since they are read in pairs by index.
    const size_t count = std::min(recipe->MaterialList.size(), recipe->MaterialConsumeCounts.size());
    for (size_t i = 0; i < count; ++i) {
        const int material = recipe->MaterialList[i], needed = recipe->MaterialConsumeCounts[i];
        // Raises a short stock to the recipe's need and never lowers one: with 3 needed, 1 becomes
        // 3 and 5 stays 5.
        if (materials.GetMatrialCount(material) < needed) materials.SetMaterialCount(material, needed);
    }
}

} // namespace KVRT
