// An ads service for tests, with placeholder ads on screen. The game does not install it.
#pragma once

#include "core/app/singletons.h"
#include "services/ads/adwick.h"
#include "services/widgets_fwd.h"

namespace SmallKit::Adwick {

// The on-screen half of the fake service. It switches prepared nodes on and off and knows nothing
// of `FakeAdwick`, which hears of a closed ad through the two events.
class FakeAdsController : public Utils::LockedSingleton<FakeAdsController> {
public:
    // Of the template that builds it.
    static constexpr auto kAddress = "Resources/Publisher/FakeAds";

    // The ads service outlives a change of scene, so the controller that it calls has to as well.
    void OnStart() override { GetNode().KeepAcrossScenes(); }

    void ShowBannerAd() { BannerAd->SetActive(true); }
    void HideBannerAd() { BannerAd->SetActive(false); }
    void ShowInterstitial() { ShowFullScreen("This is a Full screen ad, trust me!", false); }
    void ShowRewardedVideo() {
        ShowFullScreen("Howdy, I am a Rewarded ad. Click below to pretend you watched me ;)", true);
    }
    void CloseInterstitial();
    // `watched` becomes the result that listeners to the rewarded ad receive; false closes the ad
    // without a reward.
    void CloseRewardedVideo(bool watched);

    // Nothing here fills these references, and the show and close methods use them without a test,
    // so the template has to supply them.
    Ref<Node> FullScrrenAd, BannerAd, ButtonWatchVideo, ButtonCloseInterstitial, ButtonCloseRewarded;
    Ref<Text> TextFullScreen;
    Event<> OnInterstitialClosed;
    Event<bool> OnRewardedVideoClosed;

private:
    void ShowFullScreen(const char* text, bool rewarded);
};

// Ignores placement names: an ad of each kind is available at any time and each show call
// succeeds. `Init` has to run first, as it provides the controller.
class FakeAdwick : public AdwickBase {
public:
    void Init() override;
    bool ShowBannerAd(const std::string&) override;
    void HideBannerAd() override { FakeAdsController::Instance().HideBannerAd(); }
    bool ShowInterstitialAd(const std::string&) override;
    bool ShowRewardedAd(const std::string&) override;
    bool IsBannerAdAvailable(const std::string&) override { return true; }
    bool IsInterstitialAdAvailable(const std::string&) override { return true; }
    bool IsRewardedAdAvailable(const std::string&) override { return true; }

private:
    // Carries the controller's result over to the event that `Adwick` relays.
    void HandleRewardedAdClosed(bool watched) { RewardedAdClosedEvent(watched); }
    void HandleFullScreeenAdClosed() { InterstitialAdClosedEvent(); }
};

} // namespace SmallKit::Adwick
