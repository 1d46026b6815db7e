/*
 * Shows a closed box with what it holds, or the notice that it is empty, and hands the player's
 * choice back through callbacks. Open stores the callbacks and starts a transition; when that ends
 * the intro animation plays, and its event brings up texts and buttons. A click runs its callback
 * and then Close, which clears _isOpen at once and leaves the hiding to OnClosed after a second
 * transition. Transition callbacks arrive late, so they test _isOpen before acting.
 */
#include "rewards/boxes/bonus_box_message_popup_ui.h"

#include "core/app/game_manager.h"
#include "core/scene/scene_controll_manager.h"
#include "core/util/sound_manager_entry_extension.h"
#include "data/queries/language_utility.h"
#include "data/queries/shop_queries.h"
#include "data/state/data_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "rewards/boxes/box_support.h"
#include "services/analytics/analytics_manager.h"
#include "tower/model/tower_manager.h"
#include "ui/popup/message_box_utility.h"
#include "ui/popup/tween_animation_utility.h"
#include "ui/top_bar/common_top_ui_popup.h"
#include "ui/util/spine_utility.h"
#include "ui/widgets/common_toggle.h"

namespace KVRT {
namespace {

std::string Text(std::string_view key) {
    return LanguageUtility::GetDescription(key);
}

// The box comes in, and at its event "TXT" so does what it says.
void PlayIntro(Ref<SkeletonGraphic> spine, BoxType type, Action<const SkeletonEvent&> onEvent) {
    // A new Spine skin shows fully once the slots are back in the setup pose, so the skin is set
    // before SetToSetupPose.
    SpineUtility::SetAnimationSkin(spine, BoxSkin(type));
    spine->SetToSetupPose();
    spine->SetActive(true);
    // Intro plays once on track 0 with idle queued behind it as a loop, so the box does not freeze
    // on Intro's last frame.
    SpineUtility::SetAnimation(spine, 0, "Intro", false, {.spineEvent = std::move(onEvent)});
    SpineUtility::AddAnimation(spine, 0, "idle", true);
}

void PlayPopSound(const SkeletonEvent& event) {
    if (event.name == "Sound" && event.value == 1) SoundManagerEntryExtension::Play(FXSound::BonusBoxOpenPop);
}

} // namespace

void BonusBoxMessagePopupUI::Open(int boxCount, BoxType boxType, Action<bool> onConfrimCallback,
                                  Action<> onCloseCallback, Action<> onDoubleCallback,
                                  const std::string& interiorName) {
    AddPopUpIInterface();
    _messageTxt->SetText("");
    _messageRewardTxt->SetText("");
    _isOpen = true;
    SetActive(true);
    _rewardBoxGroup->SetActive(false);
    _bonusMaterialGroup->SetActive(false);
    _bonusBoxGroup->SetActive(false);
    _activeGroup->SetActive(false);
    _onConfrimCallback = std::move(onConfrimCallback);
    _onCloseCallback = std::move(onCloseCallback);
    _onDoubleCallback = std::move(onDoubleCallback);
    _boxCount = boxCount;
    _curBoxType = boxType;
    _interiorName = interiorName;
    _boxSpine->SetActive(false);
    HideRows(_rewardInfo);
    HideRows(_bonusMaterialInfo);
    _shopData = ShopInfoUtility::GetShopInfoData(std::string_view(KEY_SHORCUT));

    // Init goes first: UpdateFont picks its texts by the VIP flags that Init reads.
    Init();
    UpdateFont();
    _transition.Open(_mainUIGroup, _bgImage, _bgAlphaMaxValue, Bind(this, &BonusBoxMessagePopupUI::Reveal));
}

// Run again by OnKeyShopClosed on an open popup: it re-reads the player's status and puts the key
// choice back to its default, on for a VIP and off for others.
void BonusBoxMessagePopupUI::Init() {
    const PlayerInfoData& player = DataManager::PlayerInfo;
    _isVipSub = player.IsVIPSubscriber;
    // At most one of the two flags is set, even if IsVip() is true for a subscriber, so exactly
    // one of the three button icons below shows.
    _isVip = player.IsVip() && !_isVipSub;
    // Only a VIP takes a reward box with the key switched on: a key never opens one.
    _haveKey = false;
    const bool vip = _isVip || _isVipSub;
    _useGoldKey = vip;
    _toggle->SetIsOnWithoutNotify(_useGoldKey);
    // A VIP's switch stands on with the crown and takes no touch: it tells that the box opens free, and no key count
    // stands beside it, since none is spent.
    _toggle->SetEnabled(!vip);
    _vipKeyMark->SetActive(vip);
    _remainCountTxt->GetNode().SetActive(!vip);
    ShowKeyRoad(_useGoldKey);
    if (_curBoxType != BoxType::RewardBox) return;

    _adBtnIcon->SetActive(!_isVip && !_isVipSub);
    _vipBtnIcon->SetActive(_isVip);
    _vipSubBtnIcon->SetActive(_isVipSub);
    _titleTxt->SetText(Text("OBJ_COMPLETE_BONUS_REWARD_TITLE"));
    _messageRewardTxt->SetText(LanguageUtility::GetDescriptionFormat("OBJ_COMPLETE_BONUS_REWARD_TXT", _interiorName));
    for (const auto& [type, count] : TowerManager::Instance().RewardBoxDic) ShowRow(_rewardInfo, type, count);
}

void BonusBoxMessagePopupUI::UpdateFont() {
    const bool vip = _isVip || _isVipSub;
    _useKeyTxt->SetText(Text(vip ? "LOBBY_USE_BOXKEY_VIP_TXT" : "LOBBY_USE_BOXKEY_TXT"));
    _buyKeyTxt->SetText(Text("BUTTON_BUY_KEY"));
    _openTxt->SetText(Text("CONFIRM"));
    _cancelTxt->SetText(Text("CANCEL"));
    _tooltipTxt->SetText(Text(vip ? "LOBBY_BOXKEY_VIP_TIP" : "LOBBY_BOXKEY_TIP"));
    _remainCountTxt->SetText(
        LanguageUtility::GetDescriptionFormat("LOBBY_KEYCOUNT_TXT", DataManager::PlayerInfo.GoldKey));
    _rewardOpenTxt->SetText(Text("BUTTON_GET"));
    _rewardDoubleOpenTxt->SetText(Text("BUTTON_DOUBLE_REWARD"));
}

// The popup may have been closed during the opening transition; the intro must not bring the box
// back then.
void BonusBoxMessagePopupUI::Reveal() {
    if (_isOpen) PlayIntro(_boxSpine, _curBoxType, Bind(this, &BonusBoxMessagePopupUI::OnRevealEvent));
}

void BonusBoxMessagePopupUI::OnRevealEvent(const SkeletonEvent& event) {
    PlayPopSound(event);
    if (event.name != "TXT" || event.value != 1) return;
    // A reward box brings up _rewardBoxGroup, every other type _bonusMaterialGroup.
    _activeGroup->SetActive(true);
    (_curBoxType == BoxType::RewardBox ? _rewardBoxGroup : _bonusMaterialGroup)->SetActive(true);
}

void BonusBoxMessagePopupUI::ShowKeyRoad(bool useKey) {
    _adBtnGroup->SetActive(!useKey);
    _goldKeyGroup->SetActive(useKey);
}

// The player's status decides before isOn does. A VIP's switch is put back on; for others,
// switching on without _haveKey is turned back and answered with a message that leads to
// GoToKeyShop. ShowKeyRoad comes last, so the buttons follow the final choice and not the raw
// isOn.
void BonusBoxMessagePopupUI::ToggleValueChanged(bool isOn) {
    if (_isVip || _isVipSub) {
        _toggle->SetIsOnWithoutNotify(true);
        _useGoldKey = true;
    } else if (!isOn) {
        _useGoldKey = false;
    } else if (!_haveKey) {
        _useGoldKey = false;
        _toggle->SetIsOnWithoutNotify(false);
        // No key opens the box however many the player holds (the count stands beside the switch): the refusal says
        // so, rather than that there are no keys.
        MessageBoxUtility::MessageBoxConfirmCancel(Text("REWARD_BOX_KEY_MSG"),
                                                   Bind(this, &BonusBoxMessagePopupUI::GoToKeyShop));
    } else {
        _useGoldKey = true;
    }
    ShowKeyRoad(_useGoldKey);
}

// In the lobby this popup closes and the box flow ends before the shop opens. In other scenes the
// popup stays open, so the player comes back to the same box.
void BonusBoxMessagePopupUI::GoToKeyShop() {
    const auto topBar = CommonTopUIPopup::Instance();
    if (!topBar) return;
    if (GameManager::SceneCtr && GameManager::SceneCtr->CurrentScene() == SceneType::Lobby) {
        Close();
        topBar->EndBoxFlow();
        topBar->OnOpenShopPopup(ShopLocationType::SpecialShop);
    } else {
        OnClickGotoShop();
    }
}

void BonusBoxMessagePopupUI::OnClickGotoShop() {
    const auto topBar = CommonTopUIPopup::Instance();
    if (!topBar || !_shopData) return;
    topBar->OpenShopDetailPop(_shopData->Index, 0, 0, ShopSource::Unknown,
                              Bind(this, &BonusBoxMessagePopupUI::OnKeyShopClosed));
}

// The shop can report back after this popup has closed, hence the test of _isOpen. A purchase may
// have changed the player's status and key count, so both are read afresh.
void BonusBoxMessagePopupUI::OnKeyShopClosed(bool bought) {
    if (!bought || !_isOpen) return;
    Init();
    UpdateFont();
}

void BonusBoxMessagePopupUI::OnClickConfirm() {
    if (!_isOpen) return;
    if (!_onConfrimCallback) return Close();
    // Stopping here leaves the popup open and the callback stored, so the click can be repeated.
    if (!_useGoldKey && StopIfOffline()) return;
    if (_useGoldKey) AnalyticsManager::Instance().LogEvent("OpenBoxByVIP");
    // The callback leaves the member before it runs, so a second click cannot run it again. If it
    // closes the popup itself, the Close below does nothing.
    std::exchange(_onConfrimCallback, {})(_useGoldKey);
    Close();
}

// Without its callback this button does nothing, while OnClickConfirm would close.
void BonusBoxMessagePopupUI::OnAdClickConfirm() {
    if (!_isOpen || !_onDoubleCallback) return;
    std::exchange(_onDoubleCallback, {})();
    Close();
}

// A popup opened without a close callback cannot be left by this button.
void BonusBoxMessagePopupUI::OnClickClose() {
    if (_isOpen && _onCloseCallback) Close();
}

void BonusBoxMessagePopupUI::Close() {
    if (!std::exchange(_isOpen, false)) return;
    RemovePopUpIInterface();
    _transition.Close(_mainUIGroup, _bgImage, _bgAlphaMaxValue, Bind(this, &BonusBoxMessagePopupUI::OnClosed));
}

void BonusBoxMessagePopupUI::OnClosed() {
    // Opened again during the closing transition: the stored callbacks now belong to the new
    // opening and must stay.
    if (_isOpen) return;
    _onConfrimCallback = {};
    _onDoubleCallback = {};
    SetActive(false);
    _activeGroup->SetActive(false);
    _boxSpine->SetActive(false);
    _useGoldKeyObj->SetActive(false);
    _shopBtn->SetActive(false);
    _boxSpine->Reset();
    // Comes last, with the member already emptied, so the callback may open this popup again
    // without its new state being wiped here. It runs after a confirm as well as after a cancel.
    std::exchange(_onCloseCallback, {})();
}

void BonusBoxEmptyPopupUI::Open(BoxType boxType, Action<> onCloseCallback) {
    _boxType = boxType;
    _onCloseCallback = std::move(onCloseCallback);
    _isOpen = true;
    SetActive(true);
    _activeGroup->SetActive(false);
    _boxSpine->SetActive(false);
    AddPopUpIInterface();
    // Every type but MaterialBox gets the gift box texts.
    const bool isMaterial = boxType == BoxType::MaterialBox;
    _titleTxt->SetText(Text(isMaterial ? "LOBBY_MATERIALBOX_TITLE" : "LOBBY_GIFTBOX_TITLE"));
    _emptyTxt->SetText(Text(isMaterial ? "EMPTY_MATERIALBOX_TITLE" : "EMPTY_BONUSBOX_TITLE"));
    _messageTxt->SetText(Text(isMaterial ? "EMPTY_MATERIALBOX_MESSAGE" : "EMPTY_BONUSBOX_MESSAGE"));
    // A popup closed before the transition ends plays no intro.
    _transition.Open(_mainUIGroup, _bgImage, _bgAlphaMaxValue, Bind(this, [](BonusBoxEmptyPopupUI& self) {
                         if (self._isOpen)
                             PlayIntro(self._boxSpine, self._boxType, Bind(self, &BonusBoxEmptyPopupUI::OnRevealEvent));
                     }));
}

void BonusBoxEmptyPopupUI::OnRevealEvent(const SkeletonEvent& event) {
    PlayPopSound(event);
    if (event.name == "TXT" && event.value == 1) _activeGroup->SetActive(true);
}

void BonusBoxEmptyPopupUI::Close() {
    if (!std::exchange(_isOpen, false)) return;
    RemovePopUpIInterface();
    _transition.Close(_mainUIGroup, _bgImage, _bgAlphaMaxValue, Bind(this, &BonusBoxEmptyPopupUI::OnClosed));
}

void BonusBoxEmptyPopupUI::OnClosed() {
    if (_isOpen) return;
    _onCloseCallback();
    SetActive(false);
    _boxSpine->SetActive(false);
    _boxSpine->Reset();
}

} // namespace KVRT
