#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/app/common_behaviour.h"
#include "core/scene/pop_up.h"
#include "data/play_data/protocol.h"
#include "rewards/boxes/box_tallies.h"
#include "rewards/boxes/box_type.h"
#include "ui/popup/tween_animation_utility.h"

namespace engine {
class CanvasGroup;
class Image;
class SkeletonGraphic;
class Text;
} // namespace engine

namespace KVRT {

// Opens one box in front of the player: the box shakes and opens, its goods fly to the top bar, and then they are
// granted. One lives under the top bar and serves every box.
class BonusBoxOpenPopupUI : public CommonBehaviour, public IPopUp {
public:
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/UI/BonusBoxOpenPopupUI.prefab";

    struct BoxIconInfo {
        Ref<Node> _groupObject;
        Ref<Text> _valueText;
    };

    // The box's goods are granted here, with `keys` gold keys paid for them, before anything is shown: the opening
    // only shows what is already saved. A box whose keys are no longer held closes with the shortage's message.
    virtual void Open(BoxType boxType, Action<> onCloseCallback = {}, int luckyBoxIndex = 0,
                      bool isNotificationReward = false, bool isDouble = false, int keys = 0);
    void Close();
    // Closing everything grants what the box holds first, so a box is never lost half open.
    void ClosePopUp(bool isUnconditional) override;
    void OnClickClose() { Close(); }
    void OnClickBonusBox();
    // Shown and not yet open: by a tap, or by itself once its lid's animation ends.
    bool IsBoxShut() const { return _isOpen && _isGoodsWaiting; }
    // For trying a box out: opens one of `_testType`, with nothing to call back, and closes it.
    void OpenTest() { Open(_testType); }
    void CloseTest() { Close(); }

    void OnDestroy() override;
    // Finishes an open, a close or a fade that a scene's end cut short.
    void OnFrame() override;

    Ref<Image> _bgImage;
    Ref<Node> _mainUIGroup, _closeBtnObject;
    BoxIconInfo _boxIconGroup, _materialBoxIcon;
    Ref<SkeletonGraphic> _boxSpine;
    Ref<Text> _centerBonusBoxCountText;
    Ref<Node> _centerBonusBoxCountPlate; // shown with a count only, so that no bare figure floats over the page
    // Faded out together with the box once its goods have landed.
    Ref<CanvasGroup> _centerFade;
    float _bgAlphaMaxValue = 0.8f;
    float _boxFadeTime = 0.1f;
    BoxType _testType = BoxType::BonusBox;

private:
    // One kind of goods and how much of it, in the order in which they fly.
    using Totals = std::vector<std::pair<GoodsType, int>>;

    void Init();
    void DateSetting(int luckyBoxIndex);
    Routine OpenSequence();
    Routine OpenOneBox(Totals totals, bool showMaterials, bool slideTopBar);
    void OnOpened() { _boxTouchWait = false; }
    void SetGoodsGet(const Totals& totals);
    // The box's trade, made as it opens.
    PlayDataResult Grant(int keys);
    void OnGoodsLanded();
    void FadeCentre(float from, float to, Action<> done = {});
    void EndFade();
    void HideMaterialBar();

    BoxType _boxType = BoxType::None;
    bool _isDouble = false, _isNotificationReward = false;
    bool _isOpen = false;
    std::optional<BonusBoxInfo> _currentBoxInfo;
    std::optional<LuckyBoxInfo> _currentLuckyBoxInfo;
    std::optional<RewardBoxInfo> _currentrewardBoxInfo;
    Action<> _onCloseCallback;
    bool _boxTouchWait = false;
    bool _isGoodsWaiting = false; // granted, and their flight not yet started
    bool _isGoodsSet = false;     // their icons are prepared
    Totals WaitingTotals() const;
    // Answers whether they are on their way.
    bool FlyWaitingGoods();
    void DropWaitingGoods();
    bool _oneTimeSkipCheck = false;
    bool _isValidClose = false;
    Task _sequence;
    PopupTransition _transition;
    // The box lives on over a change of scene, whose end kills every tween: a fade's end is then run here.
    Tween _fade;
    float _fadeTo = 1;
    Action<> _fadeDone;

    WIRED(_bgImage, _mainUIGroup, _closeBtnObject, _boxSpine, _centerBonusBoxCountText, _centerBonusBoxCountPlate,
          _centerFade)
};

} // namespace KVRT
