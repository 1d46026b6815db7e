/*
 * Declares the continue popup's scene references, its click handlers and the state they share.
 * Each handler first asks CanChoose, and every accepted answer passes through Finish, which ends
 * the offer.
 */
#pragma once

#include <vector>

#include "core/app/common_behaviour.h"
#include "core/scene/pop_up.h"
#include "engine/tween/tween.h"
#include "services/ads/ad_result_queue.h"

namespace engine {
class CanvasGroup;
class Image;
class SkeletonGraphic;
class Text;
} // namespace engine

namespace KVRT {

// Offers a failed song a continue, under a countdown. Exactly one of the two callbacks runs, once.
class InGameContinuePopup : public CommonBehaviour, public IPopUp {
public:
    WIRED(_group, _bg, _closeButton, _starIcons, _timeGauge, _hintSpine, _rubyText, _descText, _adButton, _vipButton)
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/UI/InGameContinuePopup.prefab";
    void Open(int stars, bool isTutorial, bool isHighLightPlay, int continueCount, int remainingScore,
              Action<> onContinue, Action<> onClose);
    void OnClickItem();
    void OnClickAD();
    void OnClickVIP();
    void OnClickClose();
    // The flag is ignored: even an unconditional close must wait until the close button is usable.
    void ClosePopUp(bool isUnconditional) override { OnClickClose(); }

    void OnFrame() override;

    Ref<Node> _group, _adButton, _vipButton;
    Ref<Image> _bg, _timeGauge;
    Ref<CanvasGroup> _closeButton;
    std::vector<Ref<Image>> _starIcons;
    Ref<SkeletonGraphic> _hintSpine;
    Ref<Text> _rubyText, _descText;
    float _bgAlpha = 0.8f, _pointBlinkTime = 0.5f;
    // The countdown's length in seconds, counted from the end of the opening tween and not from
    // Open.
    float _waitTime = 0;

private:
    // False once an answer has been taken and while a video is running, so that a player cannot
    // pay with rubies during an ad.
    bool CanChoose() const { return _isOffering && !_isWatchingAd; }
    void StartOffer();
    Routine Blink(Ref<Image> star);
    void ResumeAfterAd();
    void OnAdError();
    void Finish(Action<> outcome);

    int _stars = 0, _continueCount = 0, _remainingScore = 0;
    bool _isVip = false, _isOffering = false, _canClose = false, _isWatchingAd = false;
    Action<> _onContinue, _onClose;
    Tween _opening, _closeFade, _countdown;
    Task _blink;
    // Holds ad results until OnFrame takes them, so they are handled in the popup's own frame
    // step.
    AdResultQueue _adResults;
};

} // namespace KVRT
