#pragma once

#include <string>

#include <boost/describe.hpp>

#include "core/app/singletons.h"
#include "engine/base/date_time.h"

namespace KVRT {
namespace Config {
class AdConfig;
}

// The one place where the game asks for an advertisement. Rewarded videos come from the channel SDK; interstitials
// are switched off. Screens hand an `AdResultQueue` the result, and act on it in their own frame.
class ADManager : public DontDestroyOnLoadObject<ADManager> {
public:
    enum class AdFormat { BANNER, INTERSTITIAL, REWARDED_VIDEO };
    // clang-format off
    enum class IntersitialAdType {
        PlayLevel, ChallengeMission, DailyMission, MusicList, GotoMenu, RetryLevel, NextLevel, MarbleMission,
    };
    enum class RewardAdType {
        None, GamePlayCount, Continue, InGameResultDouble, NormalGiftBox, StagePreview, GetFreeRuby, Roulette,
        ImmdiateItem, SwapItem, SecretMusicBox, LobbyReward, MaterialBox, RefreshChallenge, TowerRewardBox,
        GamePlayCount_Retry, GamePlayCount_Next, StampGet, CreateInterior, CraftCollection, TicketBonus, CraftRemainAd,
        TicketBoostAD, AngelWingAD, RefreshMarbleMusic, DoubleDailyReward, Max,
    };
    // clang-format on
    BOOST_DESCRIBE_NESTED_ENUM(RewardAdType, None, GamePlayCount, Continue, InGameResultDouble, NormalGiftBox,
                               StagePreview, GetFreeRuby, Roulette, ImmdiateItem, SwapItem, SecretMusicBox, LobbyReward,
                               MaterialBox, RefreshChallenge, TowerRewardBox, GamePlayCount_Retry, GamePlayCount_Next,
                               StampGet, CreateInterior, CraftCollection, TicketBonus, CraftRemainAd, TicketBoostAD,
                               AngelWingAD, RefreshMarbleMusic, DoubleDailyReward, Max)

    // Whether the reward was earned, and what it was for.
    using AdCloseCallback = Action<bool, RewardAdType>;
    struct AdResutInfo {
        bool _rewardResult = false;
        RewardAdType _adType = RewardAdType::None;
    };

    static ADManager& Instance() { return InstanceOrCreate("ADManager"); }

    void Init();
    bool IsReadyAD() const { return _isInit; }
    bool IsPlayingAD() const { return _isPlayingAd; }

    // Every format takes the rewarded-video road, and ends in `onStarted` and then `onClosed`, once each. With `yaro`,
    // or for a player who needs no video, the reward is granted at once, without one.
    bool ShowAd(AdFormat format, RewardAdType rewardadType, Action<> onStarted, AdCloseCallback onClosed,
                Action<std::string> onError = {}, bool isLoading = false, bool yaro = false);
    // For a screen that acts in the answer itself: `reward` runs once the video is watched, or at once when none is
    // needed; an unwatched video runs only `unwatched`.
    void ShowAdThen(RewardAdType rewardadType, Action<> reward, Action<> unwatched = {});
    bool IsValidAd(AdFormat) const { return true; }
    void ShowErrorMsg(AdFormat) const {}
    void Request(AdFormat format, Action<> onLoaded, Action<std::string> onLoadFailed);
    void ShowRewardedAd();
    void ClearAds() {}

    bool CanShowInterstitial(IntersitialAdType) const { return false; }
    void ShowIntersitial() {}
    void StartedLevel() { ++_interstitialLevelCount; }
    void ResetAdThreshold();

    // For an ads service to report through.
    void OnLoadedCallback();
    void OnLoadFailedCallback(const std::string& message);
    void OnStartCallback();
    void OnRewardCallback() { _rewardSuccess = true; }
    void OnCloseCallback();
    void OnErrorCallback(const std::string& message);
    void OnLeftApplicationCallback() { FinishAd(); }
    void HandleOnAdLoaded() { OnLoadedCallback(); }
    void HandleRewardedAdLoaded() { OnLoadedCallback(); }
    void HandleOnAdOpened();
    void HandleRewardedAdOpening() { HandleOnAdOpened(); }
    void HandleOnAdClosed();
    void HandleRewardedAdClosed(bool completed);

    const Config::AdConfig* AdConfig = nullptr;

private:
    void FinishAd();

    Action<> _onLoadedCallback, _onStartCallback;
    Action<std::string> _onLoadFailedCallback, _onErrorCallback;
    AdCloseCallback _onCloseCallback;
    RewardAdType _rewardVideoAd = RewardAdType::None;
    bool _isInit = false, _isPlayingAd = false, _rewardSuccess = false, _isLoadingComplete = false;
    [[maybe_unused]] bool _isSDKInit = false; // reserved for an ads service with a start-up of its own
    DateTime _lastAdShowTime;
    int _interstitialLevelCount = 0;
};

} // namespace KVRT
