#pragma once

#include <vector>

#include "core/app/common_behaviour.h"
#include "core/scene/pop_up.h"
#include "rewards/boxes/box_reward_rows.h"
#include "ui/popup/tween_animation_utility.h"

namespace engine {
class Image;
class SkeletonGraphic;
struct SkeletonEvent;
class Text;
} // namespace engine

namespace KVRT {

namespace UI {
class CommonButton;
}

// The gift box that bonus boxes fill: how full it is, what it holds, and the ways to open it once full. It opens
// nothing itself; the top bar's box road does, on `OnCollect`.
class GiftBoxPopupUI : public CommonBehaviour, public IPopUp {
public:
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/UI/GiftBoxPopupUI.prefab";
    enum class CollectMode { GoldKey, RewardedAd };

    // Replaces both events.
    virtual void Open(Action<CollectMode> onCollectCallback, Action<> onCloseCallback);
    virtual void Close();
    void ClosePopUp(bool isUnconditional) override { OnClickClose(); }

    void OnClickConfirm();
    void OnBonusBoxAdClick();
    void OnClickClose();
    // Finishes an open or close that a scene's end cut short.
    void OnFrame() override { _transition.Settle(); }

    Event<CollectMode> OnCollect;
    Event<> OnClose;

    Ref<Image> _bgImage;
    Ref<Node> _mainUIGroup, _activeGroup;
    Ref<SkeletonGraphic> _boxSpine;
    std::vector<Ref<CommonButton>> _collectButtons;
    Ref<CommonButton> _collectAdButton, _collectVipButton, _collectVipSubButton;
    Ref<Image> _progressBar;
    Ref<Text> _progressBarText, _goldKeyLabel;
    std::vector<BonusRewardInfo> _bonusMaterialInfo;
    float _bgAlphaMaxValue = 0.8f;

    // What the popup last showed.
    bool CanUnlock() const { return _canUnlockBonusBox; }
    // The gold keys that opening by key costs: none for a VIP.
    int KeyPrice() const { return _isVip || _isVipSub ? 0 : 1; }

private:
    void Init();
    void Reveal();
    void OnRevealEvent(const SkeletonEvent& event);
    void OnClosed();
    static void TopUpTutorialRecipe();

    bool _isOpen = false;
    int _curGoldKey = 0;
    bool _isVipSub = false, _isVip = false, _haveKey = false, _canUnlockBonusBox = false;
    PopupTransition _transition;

    WIRED(_bgImage, _mainUIGroup, _activeGroup, _boxSpine, _collectButtons, _collectAdButton, _collectVipButton,
          _collectVipSubButton, _progressBar, _progressBarText, _goldKeyLabel)
};

} // namespace KVRT
