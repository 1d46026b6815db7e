#pragma once

#include <memory>
#include <vector>

#include "core/app/common_behaviour.h"
#include "core/scene/pop_up.h"

namespace engine {
class Image;
class Outline;
class SkeletonGraphic;
class Sprite;
class Text;
struct SkeletonEvent;
} // namespace engine

namespace KVRT {

namespace UI {
class CommonButton;
}
struct DailyRewardCSVData;

// One day of the attendance calendar.
class DailyRewardItem : public CommonBehaviour {
public:
    enum class RewardState { None, Get, Today, Wait };

    void SetItem(int order, RewardState state, std::shared_ptr<Sprite> rewardSprite,
                 std::shared_ptr<Sprite> rewardBgSprite, int count);
    void SetStateUI(RewardState state);
    // Stamps the day as taken.
    void SetGetAnimation();
    float GetAnimationTime() const;
    int RewardOrder() const { return _rewardOrder; }
    RewardState State() const { return _curState; }

    Ref<Image> _rewardImg, _rewardBgImg;
    Ref<Text> _orderTxt, _rewardCount;
    Ref<Node> _todayRewardObj, _checkObj, _getStateObject;
    Ref<SkeletonGraphic> _checkSpine;

private:
    void OnCheckEvent(const SkeletonEvent& event);

    int _rewardOrder = 0, _curDailyOrder = 0;
    RewardState _curState = RewardState::None;

    WIRED(_rewardImg, _rewardBgImg, _orderTxt, _rewardCount, _todayRewardObj, _checkObj, _getStateObject, _checkSpine)
};

// The button that takes the day's reward twice, for a video or, for a VIP, for nothing.
class DoubleDailyRewardButton : public Component {
public:
    void Init();
    void Clicked();

    Ref<UI::CommonButton> button;
    Ref<Node> adIcon, vipIcon;
    Event<> OnClick;

    WIRED(button, adIcon, vipIcon)
};

// The attendance calendar: a reward a day, in the table's order, and the day's reward doubled for a video.
class DailyRewardPopup : public CommonBehaviour, public IPopUp {
public:
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/Lobby/DailyRewardPopup.prefab";

    // `onClosed` replaces an earlier one.
    void Open(Action<> onClosed = {});
    void Close(bool isDelay = false);
    void OnClose() { Close(); }
    // Not while a claim is under way: its goods are in the air.
    void ClosePopUp(bool isUnconditional) override;

    void OnGetReward();
    void ClickedDoubleReward();

    void OnDestroy() override;

    Ref<Image> _bgImage;
    float _bgAlphaMaxValue = 0.8f;
    Ref<Node> objMainUIGroup, _closeBtn, _spotLightBtnObj;
    Ref<Image> _dailyBgImg, _btnImg;
    std::shared_ptr<Sprite> _normalBgSprite, _vipBgSprite;
    Ref<Outline> _titleTxtOutLine, _btnTxtOutLine;
    Color _titleTxtNormalColor, _titleTxtVipColor, _btnTxtGreenColor, _btnTxtGrayColor;
    std::vector<Ref<DailyRewardItem>> _rewardItems;
    std::vector<std::shared_ptr<Sprite>> _rewardSprites;  // by kind - 1
    std::vector<std::shared_ptr<Sprite>> _rewardBgSprite; // three backgrounds
    std::vector<std::shared_ptr<Sprite>> _btnSprite;      // active, taken
    Ref<UI::CommonButton> _normalRewardButton;
    Ref<DoubleDailyRewardButton> _doubleRewardButton;
    Ref<Text> _takenTxt;

private:
    void Init();
    void Claim();
    void OnClosed();

    const DailyRewardCSVData* _dailyReward = nullptr;
    int _curDailyOrder = 0;
    bool _isOpen = false, _isGetReward = false, _isValidClose = false, _oneTimeClick = false;
    bool _isVip = false, _doubleReward = false;
    Action<> _onClosed;
    bool _isGoodsWaiting = false; // set to fly, and not yet started

    WIRED(_bgImage, objMainUIGroup, _closeBtn, _spotLightBtnObj, _dailyBgImg, _btnImg, _titleTxtOutLine, _btnTxtOutLine,
          _rewardItems, _normalRewardButton, _doubleRewardButton, _takenTxt)
};

} // namespace KVRT
