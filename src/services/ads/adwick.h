/*
 * Defines the contract of an ads service and the static front through which game code uses it. A
 * service derives from `AdwickBase`, overrides what it supports and raises the inherited events.
 * `Adwick` forwards calls to the installed service and repeats its events on static ones, so
 * callers never hold the service themselves. What a service doesn't override answers "no ad".
 */
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "services/namespaces.h"

namespace SmallKit::Adwick {

// The values index the table of setting keys in `AdwickData::AdUnitId`, so a new type or another
// order must be matched there.
enum class AdType { Banner, Interstitial, Rewarded };
// A mediation account numbers its networks from 1 to 10.
enum class AdNetwork { None = 0, First = 1, Last = 10 };

// The ads account: its ids, which are settings, and its placements.
struct AdwickData {
    static std::string ApplicationId();
    static std::string MediationId();
    static std::string AdUnitId(AdType type);

    // Placement names are plain strings, which fit the `at` parameter of the calls in `Adwick`.
    static constexpr auto GAMEPLAY_BANNER = "GAMEPLAY_BANNER";
    static constexpr auto PAUSE_RESTART_INTERSTITIAL = "PAUSE_RESTART_INTERSTITIAL";
    static constexpr auto PAUSE_MAIN_MENU_INTERSTITIAL = "PAUSE_MAIN_MENU_INTERSTITIAL";
    static constexpr auto GAMEOVER_NEW_GAME_FAIL_INTERSTITIAL = "GAMEOVER_NEW_GAME_FAIL_INTERSTITIAL";
    static constexpr auto GAMEOVER_MAIN_MENU_FAIL_INTERSTITIAL = "GAMEOVER_MAIN_MENU_FAIL_INTERSTITIAL";
    static constexpr auto GAMEOVER_NEW_GAME_SUCCESS_INTERSTITIAL = "GAMEOVER_NEW_GAME_SUCCESS_INTERSTITIAL";
    static constexpr auto GAMEOVER_MAIN_MENU_SUCCESS_INTERSTITIAL = "GAMEOVER_MAIN_MENU_SUCCESS_INTERSTITIAL";
    static constexpr auto MID_GAME_INTERSTITIAL = "MID_GAME_INTERSTITIAL";
    static constexpr auto REVIVE_AD = "REVIVE_AD";
    static constexpr auto THEME_AD = "THEME_AD";
    static constexpr auto AUTOFILL_AD = "AUTOFILL_AD";
    static constexpr auto HINT_AD = "HINT_AD";
};

// An ads service. This base has no ads.
class AdwickBase : public Component {
public:
    void OnCreate() override;
    // The installing `Adwick::Init` calls this once, after it has stored the service. An override
    // that leaves out the base version only loses a log line.
    virtual void Init();
    virtual void UpdateConsent(bool isConsent) {}
    // False means that no ad was shown. The default lets a service without this kind of ad leave
    // the method alone.
    virtual bool ShowBannerAd(const std::string& placementName) { return false; }
    virtual void HideBannerAd() {}
    virtual bool ShowInterstitialAd(const std::string& placementName) { return false; }
    virtual bool ShowRewardedAd(const std::string& placementName) { return false; }
    virtual bool IsBannerAdAvailable(const std::string& placementName) { return false; }
    virtual bool IsInterstitialAdAvailable(const std::string& placementName) { return false; }
    virtual bool IsRewardedAdAvailable(const std::string& placementName) { return false; }

    // The service raises these itself. `Adwick` listens to them from its `Init` on.
    Event<> InterstitialAdClosedEvent, BannerAdLoadedEvent, InterstitialAdLoadedEvent, RewardedAdLoadedEvent;
    // The flag is passed on unchanged to the event of the same name in `Adwick`: true when the ad
    // was watched to its reward.
    Event<bool> RewardedAdClosedEvent;
};

// The publisher's ads wrapper: owns one service and relays its events. Before `Init` it has no ads.
class Adwick {
public:
    static void Init();
    // Starts with another service than the mediation one.
    static void Init(AdwickBase& service);

    static void UpdateConsent(bool isConsent);
    static void HideBannerAd();
    // False both when there is no service yet and when the service shows nothing, so a caller
    // can't tell the two apart. The test of `adService` comes first and guards the call.
    static bool ShowBannerAd(const std::string& at = {}) { return adService && adService->ShowBannerAd(at); }
    static bool ShowInterstitialAd(const std::string& at = {}) {
        return adService && adService->ShowInterstitialAd(at);
    }
    static bool ShowRewardedAd(const std::string& at = {}) { return adService && adService->ShowRewardedAd(at); }
    static bool IsBannerAdAvailable(const std::string& at = {}) {
        return adService && adService->IsBannerAdAvailable(at);
    }
    static bool IsInterstitialAdAvailable(const std::string& at = {}) {
        return adService && adService->IsInterstitialAdAvailable(at);
    }
    static bool IsRewardedAdAvailable(const std::string& at = {}) {
        return adService && adService->IsRewardedAdAvailable(at);
    }

    // Being static, these exist before any service does, so listeners can be added before `Init`
    // and needn't know which service is installed.
    static inline Event<> InterstitialAdClosedEvent, BannerAdLoadedEvent, InterstitialAdLoadedEvent,
        RewardedAdLoadedEvent;
    static inline Event<bool> RewardedAdClosedEvent;

private:
    // Set once by `Init` and not replaced afterwards. Empty means that there are no ads, which
    // each forwarding method tests for.
    static inline Ref<AdwickBase> adService;
};

} // namespace SmallKit::Adwick

namespace KVRT {
using SmallKit::Adwick::Adwick;
}
