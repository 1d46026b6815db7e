#pragma once

#include <vector>

#include "core/app/common_behaviour.h"
#include "core/scene/pop_up.h"
#include "data/play_data/play_data_callback.h"
#include "data/tables/reward_type.h"
#include "engine/tween/tween.h"
#include "services/ads/ad_result_queue.h"

namespace engine {
class CanvasGroup;
class Image;
class SkeletonGraphic;
class Text;
} // namespace engine

namespace KVRT {

namespace UI {
class TextCountAnimation;
}
struct RouletteInfoCSVData;

// The prize wheel: a free spin a day, then spins for videos with a rest between. The winner is drawn before the
// wheel turns; the wheel then slows into the winner's sector.
// Subscribed to the play data while it shows, and deaf to every result: the spin grants by itself, at the tap.
class RoulettePopup : public CommonBehaviour, public IPlayDataCallbackBase, public IPopUp {
public:
    enum class RouletteButtonType { None, RB_Free, RB_AD, RB_Wait };
    enum class OpenType { None, LobbyHome, IngameResult };

    struct RouletteButtonInfo {
        Ref<Node> _buttonObj;
        RouletteButtonType _buttonType = RouletteButtonType::None;
        Ref<Text> _buttonText;
    };
    // One sector's prize, on a spoke that turns to the sector's middle.
    struct SectorLabel {
        Ref<Node> spoke;
        Ref<Image> icon;
        Ref<Text> value;
    };

    static constexpr auto RESOURCES_PATH = "UI/RoulettePopup";

    // Built under the lobby's popups; empty without its template.
    static Ref<RoulettePopup> CreatePopup();

    void OpenPop(OpenType openType);
    void Close();
    void ClosePopUp(bool isUnconditional) override { Close(); }
    void OnClickClose() { Close(); }
    void OnClickRouletteStart();
    void OnClickSkip();
    // A spin without any check.
    void TestRoulette() { StartSpin(); }

    bool IsShowing() const { return _isShowing; }
    // From the tap on a spin until its prize has landed: the wheel turns, slows and shows what it gave.
    bool IsSpinning() const;
    RouletteButtonType ButtonState() const { return _curBtnState; }

    void OnFrame() override;
    void OnDestroy() override {
        _adResultQueue.Clear();
        RemovePlayDataBaseCallback();
    }

    Event<> OnClose;

    Ref<Image> _bgImage;
    Ref<Node> objMainUIGroup, _rouletteBodyTransform, headSpinTransform;
    float _headSpinForce = 24;
    int _headSpinVibration = 12;
    Ref<SkeletonGraphic> _wheelSpine, _startButtonSpine;
    std::vector<Ref<SkeletonGraphic>> _lightSpines;
    std::vector<RouletteButtonInfo> _buttonInfos;
    std::vector<SectorLabel> _sectorLabels;
    Ref<Node> _skipButton;
    Ref<CanvasGroup> _closeBtnImage; // the close button, which fades in
    Ref<Node> _rewardGroupObj;
    Ref<Image> _rewardBG, _goodsIconImg, _rewardFlash;
    Ref<UI::TextCountAnimation> _rewardValCountAniText;
    float _bgAlphaMaxValue = 0.8f;
    float _startRotateSpeed = 4; // turns a second
    float _rouletteRoateDelay = 4;
    Ease _rouletteRotateTweenType = Ease::OutCubic;

private:
    void ResetWheel();
    void ShowSectors();
    void OnOpened();
    void SetStartButton();
    void HideStartButtons();
    Routine Countdown();
    void SetCloseButton();
    void StartSpin();
    bool TakePrize(const RouletteInfoCSVData& winner);
    Routine Spin(int index);
    void SnapInto(const RouletteInfoCSVData& winner);
    void SetRouletteResult(const RouletteInfoCSVData& winner);
    void SetRewardGroup(RewardType kind, int value);
    Routine FlyPrize(RewardType kind, int value);
    void OnRewardLanded();
    void OnClosed();

    bool _isShowing = false, _isValidClose = false, _isValidStart = false, _isRouletteStart = false;
    float _rotationZ = 0, _rotatePersec = 0;
    Tween _rotateTween;
    RouletteButtonType _curBtnState = RouletteButtonType::None;
    OpenType _openType = OpenType::None;
    bool _isUseFreeRoulette = false, _isSkip = false;
    int _winnerIndex = 0; // the row granted at the tap, which the wheel shows
    Task _countdown, _spin, _prize;
    AdResultQueue _adResultQueue;

    WIRED(_bgImage, objMainUIGroup, _rouletteBodyTransform, headSpinTransform, _wheelSpine, _startButtonSpine,
          _lightSpines, _skipButton, _closeBtnImage, _rewardGroupObj, _rewardBG, _goodsIconImg, _rewardFlash,
          _rewardValCountAniText)
};

} // namespace KVRT
