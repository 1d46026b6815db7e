/*
 * Shows the channel's adverts and brings their outcome back to the caller. Each request first lets
 * Listen store the caller's actions for its advert type, then asks the availability flag where
 * there is one, and sends the saved extra data along. The overloads with data only save it and
 * call the plain form. Reward videos also stop the game's time and go through FinishReward, which
 * accepts one answer for each video shown.
 */
#include "data/queries/language_utility.h"
#include "data/state/saved_keys.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "services/channel/nib_sdk_manager.h"
#include "services/channel/toast_mgr.h"

namespace NibSDK {
namespace {

constexpr auto kRemoveAdsKey = "YaroRemoveAds";

// Sends the statuses of one type of advert to `actions`.
void Listen(int adType, const AdActions& actions) {
    // These two have no flag to ask first, so a failed load is all that a caller hears of a missing one.
    const bool loadsOnRequest = adType == AdParams::AD_TYPE_SPLASH || adType == AdParams::AD_TYPE_BANNER;
    *NibSDKManager::_nibSDKInterface().AdResultFor(adType) = [=](const AdParams& status) {
        // The handler holds its own copy of the actions and stays until the next Listen for this
        // type, so a status of another type must be dropped here.
        if (status.adType != adType) return;
        switch (status.adStatus) {
            case AdParams::AD_SHOW_SUCCESS: return actions.onAdShowSuccess();
            case AdParams::AD_SHOW_FAILED: return actions.onAdShowFailed();
            case AdParams::AD_CLICK: return actions.onAdClicked();
            case AdParams::AD_CLOSE: return actions.OnAdClosed();
            case AdParams::AD_LOAD_FAILED: return loadsOnRequest ? actions.onAdShowFailed() : void();
        }
    };
}

void ReportNoVideo(const AdActions& actions, const Action<>& fail) {
    actions.onAdShowFailed();
    ToastMgr::Instance().Show(LanguageUtility::GetDescription("暂时没有广告！"));
    fail();
}

// Empties the field as it reads it, so one piece of data goes out with one request.
std::string Consume(std::string& data) {
    return std::exchange(data, {});
}

} // namespace

void NibSDKManager::ShowReward(Action<> success, Action<> fail, AdActions actions) {
    // With the key saved, the reward is granted at once: no video, no listener, and time keeps
    // running.
    if (KVRT::SavedKeys::HasKey(kRemoveAdsKey)) return success();
    // Refused before Listen and OnRewardVideo are touched, since both still serve the video on
    // screen.
    if (_rewardShowing) return fail();

    Listen(AdParams::AD_TYPE_VIDEO, actions);
    Sdk().OnRewardVideo = Bind(this, &NibSDKManager::FinishReward, success, fail);
    if (!IsVideoFlag()) return ReportNoVideo(actions, fail);

    // Set before sending, because FinishReward ignores an answer that arrives while this is false.
    _rewardShowing = true;
    Time::SetScale(0);
    // If sending fails, the request ends here as missed, which calls fail and restores time. Had
    // an answer already come during the call, the flag would be false again and this second finish
    // would do nothing.
    if (!Guarded("ShowReward", [&] { Sdk().ShowReward(Consume(rewardData)); })) FinishReward({}, fail, kRewardMissed);
}

void NibSDKManager::FinishReward(Action<> success, Action<> fail, Str code) {
    // A repeated answer stops here. The flag is cleared before the callback runs, so the callback
    // can itself call ShowReward without being refused.
    if (!std::exchange(_rewardShowing, false)) return;
    CallGuarded(code == kRewardEarned ? success : fail);
    if (!_rewardShowing) Time::SetScale(1); // unless the action has started the next video
}

void NibSDKManager::ShowHidenVideo(Action<> success, Action<> fail, AdActions actions) {
    // Both kinds of video use the same listener type and the same OnRewardVideo slot, so starting
    // this one would take the answer away from the reward video. This method leaves the time scale
    // and _rewardShowing alone.
    if (_rewardShowing) return fail();

    Listen(AdParams::AD_TYPE_VIDEO, actions);
    Sdk().OnRewardVideo = [success, fail](Str code) { code == kRewardEarned ? success() : fail(); };
    if (!IsHiddenVideoFlag()) return ReportNoVideo(actions, fail);
    Sdk().ShowHiddenVideo(Consume(hidenVideoData));
}

void NibSDKManager::ShowSplash(AdActions actions) {
    Listen(AdParams::AD_TYPE_SPLASH, actions);
    Sdk().ShowSplash(Consume(splashData));
}

void NibSDKManager::ShowBanner(Str msg, AdActions actions) {
    Listen(AdParams::AD_TYPE_BANNER, actions);
    Sdk().ShowBanner(msg, Consume(bannerData));
}

void NibSDKManager::ShowInters(AdActions actions) {
    Listen(AdParams::AD_TYPE_INTERSTITIAL, actions);
    // Consume runs only in the branch that sends. After ShowInters("a", actions) finds no advert,
    // intersData is still "a" and goes out with the next interstitial that is available.
    IsInterFlag() ? Sdk().ShowInters(Consume(intersData)) : actions.onAdShowFailed();
}

void NibSDKManager::ShowBigNative(AdActions actions) {
    Listen(AdParams::AD_TYPE_NATIVEBIG, actions);
    IsBigNativeFlag() ? Sdk().showBigNative(Consume(bigNativeData)) : actions.onAdShowFailed();
}

void NibSDKManager::ShowFloatIcon(float x, float y, AdActions actions) {
    Listen(AdParams::AD_TYPE_FLOAT_ICON, actions);
    getFloatIconFlag() ? Sdk().ShowFloatIcon(x, y, Consume(floatIconData)) : actions.onAdShowFailed();
}

void NibSDKManager::ShowNativeLucency(float x, float y, AdActions actions) {
    Listen(AdParams::AD_TYPE_NATIVE_LUCENCY, actions);
    getNativeLucencyFlag() ? Sdk().ShowNativeLucency(x, y, Consume(nativeLucencyData)) : actions.onAdShowFailed();
}

void NibSDKManager::ShowReward(Str data, Action<> success, Action<> fail, AdActions actions) {
    // Saved before the plain form decides anything, so it replaces data left by an earlier refused
    // request.
    rewardData = data;
    ShowReward(success, fail, actions);
}

void NibSDKManager::ShowHidenVideo(Str data, Action<> success, Action<> fail, AdActions actions) {
    hidenVideoData = data;
    ShowHidenVideo(success, fail, actions);
}

void NibSDKManager::ShowSplash(Str data, AdActions actions) {
    splashData = data;
    ShowSplash(actions);
}

void NibSDKManager::ShowBanners(Str msg, Str data, AdActions actions) {
    bannerData = data;
    ShowBanner(msg, actions);
}

void NibSDKManager::ShowInters(Str data, AdActions actions) {
    intersData = data;
    ShowInters(actions);
}

void NibSDKManager::ShowBigNative(Str data, AdActions actions) {
    bigNativeData = data;
    ShowBigNative(actions);
}

void NibSDKManager::ShowFloatIcon(float x, float y, Str data, AdActions actions) {
    floatIconData = data;
    ShowFloatIcon(x, y, actions);
}

void NibSDKManager::ShowNativeLucency(float x, float y, Str data, AdActions actions) {
    nativeLucencyData = data;
    ShowNativeLucency(x, y, actions);
}

} // namespace NibSDK
