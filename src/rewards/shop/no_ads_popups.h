#pragma once

#include "core/app/common_behaviour.h"
#include "core/scene/pop_up.h"
#include "engine/base/date_time.h"
#include "engine/routine/routine.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
} // namespace engine

namespace KVRT {

namespace UI {
class CommonButton;
}
class LobbyScene;

// A small lobby popup about the timed no-ads state, with a button that leads to the VIP offer.
class NoAdsPopupBase : public CommonBehaviour, public IPopUp {
public:
    void Open(Ref<LobbyScene> lobbyScene);
    void Close(bool isDestory = false);
    void ClosePopUp(bool isUnconditional) override { Close(false); }
    bool IsShowing() const { return _isShowing; }

    Ref<CanvasGroup> _canvasGroup;
    Ref<Image> _bgImage;
    float _bgAlphaMaxValue = 0.8f;
    Ref<Node> objMainUIGroup;
    Ref<CommonButton> vipButton;
    Ref<LobbyScene> lobbyScene;

private:
    void OnClickVip();
    void OnClosed(bool isDestory);

    bool _isShowing = false;
};

class LimitedNoAdsInfoPop : public NoAdsPopupBase {
public:
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/Lobby/LimitedNoAdsInfoPop.prefab";
};
class NoAdsExpiredPopup : public NoAdsPopupBase {
public:
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/Lobby/NoAdsExpiredPopup.prefab";
};

// Counts down the starter bundle's window: its days without ads, or its minutes of offer.
class StarterBundleTimerLabel : public CommonBehaviour {
public:
    void Refresh();
    void OnEnable() override { Refresh(); }
    void OnDisable() override { _timer.Stop(); }

    Ref<Text> timerLabel;

protected:
    virtual TimeSpan Window() const;
    virtual void OnEnded() {}

private:
    Routine CountDown(TimeSpan remaining);

    Task _timer;
};

class LimitedNoAdsTimerLabel : public StarterBundleTimerLabel {
protected:
    TimeSpan Window() const override;
    // Closes the lobby's popups and lets it know.
    void OnEnded() override;
};

} // namespace KVRT
