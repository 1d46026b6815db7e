/*
 * Serves rewarded videos through the channel SDK and handles the load and close events of Adwick.
 * The two roads share no callbacks: ShowAd passes its own along in a closure, while the event
 * handlers use those stored in members. On the event road, closing an ad reports the result,
 * clears the ad's state and then brings the audio back.
 */
#include "services/ads/ad_manager.h"

#include "data/options/option_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/audio/audio_device.h"
#include "gamemode/sound/sound_manager.h"
#include "services/ads/adwick.h"
#include "services/analytics/event_senders.h"
#include "services/channel/nib_sdk_manager.h"
#include "services/config/config_records.h"

namespace KVRT {
namespace {

constexpr float kMusicFadeSeconds = 0.5f;

void ResumeAudio() {
    AudioDevice::Instance().SetSuspended(false);
    if (OptionDataManager::Instance().EffectVloume() > 1) {
        SoundManager& sound = SoundManager::Instance();
        sound.FadeSound(sound.BGMSound(), true, kMusicFadeSeconds, 0, {});
    }
}

} // namespace

void ADManager::Init() {
    // A second pass would add the handlers again, and each event would then be handled twice.
    if (_isInit) return;
    AdConfig = ConfigUtility::Get<Config::AdConfig>();
    ResetAdThreshold();
    Adwick::Init();
    Adwick::InterstitialAdLoadedEvent.Add(Bind(this, &ADManager::HandleOnAdLoaded));
    Adwick::InterstitialAdClosedEvent.Add(Bind(this, &ADManager::HandleOnAdClosed));
    Adwick::RewardedAdLoadedEvent.Add(Bind(this, &ADManager::HandleRewardedAdLoaded));
    Adwick::RewardedAdClosedEvent.Add(Bind(this, &ADManager::HandleRewardedAdClosed));
    _isInit = true;
}

bool ADManager::ShowAd(AdFormat, RewardAdType rewardadType, Action<> onStarted, AdCloseCallback onClosed,
                       Action<std::string>, bool, bool yaro) {
    // Captures copies, since the SDK may answer after ShowAd has returned. `onStarted` runs right
    // before `onClosed`, once the outcome is known, not when the video begins.
    const auto finish = [=](bool success) {
        onStarted();
        onClosed(success, rewardadType);
    };
    // A VIP takes every video's reward without it, whichever road asked.
    if (yaro || !DataManager::PlayerInfo.NeedsVideo()) {
        // Here `onClosed` runs before ShowAd returns, so a caller must have its state ready before
        // the call.
        finish(true);
    } else {
        NibSDKManager::Instance().ShowReward([finish] { finish(true); }, [finish] { finish(false); });
    }
    // Tells nothing about the reward; only `onClosed` does.
    return true;
}

void ADManager::ShowAdThen(RewardAdType rewardadType, Action<> reward, Action<> unwatched) {
    ShowAd(AdFormat::REWARDED_VIDEO, rewardadType, {}, [reward, unwatched](bool success, RewardAdType) {
        if (success) {
            reward();
        } else if (unwatched) {
            unwatched();
        }
    });
}

void ADManager::Request(AdFormat, Action<> onLoaded, Action<std::string> onLoadFailed) {
    // Before Init the request is dropped and neither callback is kept.
    if (!_isInit) return;
    _onLoadedCallback = onLoaded;
    _onLoadFailedCallback = onLoadFailed;
}

void ADManager::ShowRewardedAd() {
    if (!Adwick::ShowRewardedAd()) return;
    // An enumerator missing from the header's describe list would be logged as an empty string.
    AnalyticsManager::Instance().LogEvent("ad_rewarded", "ad_type",
                                          boost::describe::enum_to_string(_rewardVideoAd, ""));
}

void ADManager::ResetAdThreshold() {
    _lastAdShowTime = DateTime::Now();
    _interstitialLevelCount = 0;
}

void ADManager::OnLoadedCallback() {
    // The member is emptied before the call, so a callback that makes a new request doesn't have
    // it wiped, and a repeated event doesn't run the old one again.
    std::exchange(_onLoadedCallback, {})();
    _isLoadingComplete = true;
}

void ADManager::OnLoadFailedCallback(const std::string& message) {
    std::exchange(_onLoadFailedCallback, {})(message);
    _isLoadingComplete = true;
}

void ADManager::OnStartCallback() {
    std::exchange(_onStartCallback, {})();
}

void ADManager::OnCloseCallback() {
    // The result has to be read before FinishAd clears it.
    std::exchange(_onCloseCallback, {})(_rewardSuccess, _rewardVideoAd);
    FinishAd();
}

void ADManager::OnErrorCallback(const std::string& message) {
    std::exchange(_onErrorCallback, {})(message);
    FinishAd();
}

void ADManager::FinishAd() {
    // Clearing the reward keeps one ad's success from counting for the next.
    _isPlayingAd = _rewardSuccess = false;
    _isLoadingComplete = true;
}

void ADManager::HandleOnAdOpened() {
    AudioDevice::Instance().SetSuspended(true);
    OnStartCallback();
}

void ADManager::HandleOnAdClosed() {
    // An interstitial has no reward to miss, so closing it counts as success.
    _rewardSuccess = true;
    OnCloseCallback();
    ResetAdThreshold();
    ResumeAudio();
}

void ADManager::HandleRewardedAdClosed(bool completed) {
    // `completed` can only add a success: a reward already reported through OnRewardCallback
    // stands even when it is false.
    if (completed) _rewardSuccess = true;
    if (AdConfig && AdConfig->ResetInterstitialsOnRewarded()) ResetAdThreshold();
    OnCloseCallback();
    ResumeAudio();
    // Sent for unfinished videos too. FinishAd leaves the ad type alone, so it is still readable
    // here.
    RewardedAdEventSender::Send(_rewardVideoAd);
}

} // namespace KVRT
