/*
 * Declares two popups that share one life cycle: Open, a transition, an intro whose event shows
 * the content, then Close and a closing transition that ends in OnClosed. The first offers choices
 * and reports them through callbacks, while the second has nothing to choose and reports its
 * closing alone.
 */
#pragma once

#include <string>
#include <vector>

#include "core/app/common_behaviour.h"
#include "core/scene/pop_up.h"
#include "rewards/boxes/box_reward_rows.h"
#include "rewards/boxes/box_type.h"
#include "ui/popup/tween_animation_utility.h"

namespace engine {
class Image;
class SkeletonGraphic;
struct SkeletonEvent;
class Text;
} // namespace engine

namespace KVRT {

namespace UI {
class CommonToggle;
}
struct ShopCSVData;

// Shows a box before it is opened, with what it holds: take it, take it doubled, or leave it. The choice is the
// caller's to act on.
class BonusBoxMessagePopupUI : public CommonBehaviour, public IPopUp {
public:
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/UI/BonusBoxMessagePopupUI.prefab";
    // Looked up in the shop data at each Open; the row's Index then tells the shop which detail
    // page to show.
    static constexpr auto KEY_SHORCUT = "SHOP_ITEM_10_KEY";

    // Confirming tells whether a gold key was chosen.
    virtual void Open(int boxCount, BoxType boxType, Action<bool> onConfrimCallback = {}, Action<> onCloseCallback = {},
                      Action<> onDoubleCallback = {}, const std::string& interiorName = {});
    virtual void Close();
    // The flag is ignored, so a close request goes through even where OnClickClose would refuse
    // for want of a close callback.
    void ClosePopUp(bool isUnconditional) override { Close(); }
    void OnFrame() override { _transition.Settle(); }

    void OnClickConfirm();
    void OnAdClickConfirm();
    void OnClickClose();
    void OnClickGotoShop();
    void ToggleValueChanged(bool isOn);

    Ref<Image> _bgImage;
    Ref<Node> _mainUIGroup, _bonusMaterialGroup, _activeGroup, _rewardBoxGroup, _bonusBoxGroup;
    Ref<SkeletonGraphic> _boxSpine;
    Ref<Text> _titleTxt, _messageTxt, _messageRewardTxt;
    Ref<Text> _useKeyTxt, _buyKeyTxt, _openTxt, _cancelTxt, _tooltipTxt, _remainCountTxt, _rewardOpenTxt,
        _rewardDoubleOpenTxt;
    Ref<Node> _adBtnGroup, _goldKeyGroup, _useGoldKeyObj, _shopBtn;
    Ref<Node> _adBtnIcon, _vipBtnIcon, _vipSubBtnIcon;
    Ref<Node> _vipKeyMark; // the crown on the key switch of a VIP, whose box opens free
    std::vector<BonusRewardInfo> _rewardInfo, _bonusMaterialInfo;
    Ref<UI::CommonToggle> _toggle;
    // Given to the opening and the closing transition alike, so both work with the same background
    // alpha.
    float _bgAlphaMaxValue = 0.8f;

private:
    void Init();
    void UpdateFont();
    void Reveal();
    void OnRevealEvent(const SkeletonEvent& event);
    void OnClosed();
    void ShowKeyRoad(bool useKey);
    void GoToKeyShop();
    void OnKeyShopClosed(bool bought);

    // False from the moment Close begins, though the node stays active until OnClosed. Clicks and
    // late callbacks go by this and not by the node's visibility.
    bool _isOpen = false;
    PopupTransition _transition;
    int _boxCount = 0;
    BoxType _curBoxType = BoxType::None;
    std::string _interiorName;
    // Emptied as it is used, or in OnClosed if the player chose otherwise, so nothing the caller
    // bound outlives the popup's closing.
    Action<bool> _onConfrimCallback;
    Action<> _onCloseCallback, _onDoubleCallback;
    // Never both true: Init lets the subscription win.
    bool _isVipSub = false, _isVip = false;
    // _useGoldKey is the value handed to the confirm callback, and it also picks which of
    // _adBtnGroup and _goldKeyGroup is visible.
    bool _useGoldKey = false, _haveKey = false;
    // Not owned, and tested for null before the shop is opened.
    const ShopCSVData* _shopData = nullptr;

    WIRED(_bgImage, _mainUIGroup, _bonusMaterialGroup, _activeGroup, _rewardBoxGroup, _bonusBoxGroup, _boxSpine,
          _titleTxt, _messageTxt, _messageRewardTxt, _adBtnGroup, _goldKeyGroup, _useGoldKeyObj, _shopBtn, _adBtnIcon,
          _vipBtnIcon, _vipSubBtnIcon, _vipKeyMark, _toggle)
};

// Says that a gift box or a material box is empty.
class BonusBoxEmptyPopupUI : public CommonBehaviour, public IPopUp {
public:
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/UI/BonusBoxEmptyPopupUI.prefab";

    void Open(BoxType boxType, Action<> onCloseCallback);
    void Close();
    void ClosePopUp(bool isUnconditional) override { Close(); }
    // Needs no close callback to work, unlike the button of the popup above.
    void OnClickClose() { Close(); }
    void OnFrame() override { _transition.Settle(); }

    Ref<Image> _bgImage;
    Ref<Node> _mainUIGroup, _activeGroup;
    Ref<SkeletonGraphic> _boxSpine;
    Ref<Text> _titleTxt, _emptyTxt, _messageTxt;
    float _bgAlphaMaxValue = 0.8f;

private:
    void OnRevealEvent(const SkeletonEvent& event);
    void OnClosed();

    // Cleared first in Close, so a second call does not start the closing transition again.
    bool _isOpen = false;
    BoxType _boxType = BoxType::None;
    Action<> _onCloseCallback;
    PopupTransition _transition;

    WIRED(_bgImage, _mainUIGroup, _activeGroup, _boxSpine, _titleTxt, _emptyTxt, _messageTxt)
};

} // namespace KVRT
