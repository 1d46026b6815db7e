#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "services/channel/nib_sdk_interface.h"

namespace NibSDK {

// What a caller wants to hear of an advert.
struct AdActions {
    Action<> onAdShowSuccess, onAdShowFailed, onAdClicked, OnAdClosed;
};

// The game's one way into the channel SDK. Of each kind of request only the latest is answered.
class NibSDKManager : public Component {
public:
    static constexpr auto NibSdkVersion = "1.6.0";
    static constexpr auto NibSdkMiniVersion = "1.0.5";

    static NibSDKManager& Instance();
    // Chosen from `GameSetting` on first use.
    static NibSDKInterface& _nibSDKInterface();
    void OnFrame() override;
    void OnDestroy() override;

    // Ends in exactly one of `success` and `fail`. The time scale is 0 while the video shows, and 1 after it.
    // A request made while another video shows fails, and leaves that one its answer.
    void ShowReward(Action<> success, Action<> fail = {}, AdActions actions = {});
    void ShowHidenVideo(Action<> success, Action<> fail = {}, AdActions actions = {});
    void ShowSplash(AdActions actions = {});
    void ShowBanner(Str msg, AdActions actions = {});
    void ShowInters(AdActions actions = {});
    void ShowBigNative(AdActions actions = {});
    void ShowFloatIcon(float x, float y, AdActions actions = {});
    void ShowNativeLucency(float x, float y, AdActions actions = {});

    // The same with extra data for the channel, which is kept until a request has carried it.
    void ShowReward(Str data, Action<> success, Action<> fail = {}, AdActions actions = {});
    void ShowHidenVideo(Str data, Action<> success, Action<> fail = {}, AdActions actions = {});
    void ShowSplash(Str data, AdActions actions);
    void ShowBanners(Str msg, Str data, AdActions actions = {});
    void ShowInters(Str data, AdActions actions);
    void ShowBigNative(Str data, AdActions actions);
    void ShowFloatIcon(float x, float y, Str data, AdActions actions);
    void ShowNativeLucency(float x, float y, Str data, AdActions actions);

    bool IsVideoFlag() { return Sdk().getVideoFlag(); }
    bool IsHiddenVideoFlag() { return Sdk().getHiddenVideoFlag(); }
    bool IsInterFlag() { return Sdk().getIntersFlag(); }
    bool IsBigNativeFlag() { return Sdk().getBigNativeFlag(); }
    bool getFloatIconFlag() { return Sdk().getFloatIconFlag(); }
    bool getNativeLucencyFlag() { return Sdk().getNativeLucencyFlag(); }
    void HidenBanner() { Sdk().HideBanner(); }
    void HidenBigNative() { Sdk().hideBigNative(); }
    void HidenFloatIcon() { Sdk().HideFloatIcon(); }
    void HideNativeLucency() { Sdk().HideNativeLucency(); }

    void Login();
    void LogOut();
    void SwitchAccount();
    void submitExtraData(const NIBUserExtraData& data) { Sdk().submitExtraData(data); }
    // Logged out, these ask for a login instead, and the payment is not retried.
    void Pay(const NIBPayParams& payParams);
    void PayCall(const NIBPayParams& payParams, Action<const NIBPayParams&> success, Action<const NIBPayParams&> fail);
    void SetPropDeliveredComplete(Str orderId) { Sdk().SetPropDeliveredComplete(orderId); }
    // Answered through the interface's `OnRedeemResult`.
    void GetGift(Str code) { Sdk().Gift(code); }
    // The saved key that marks a code whose goods the game has granted, written with them; a code marked so is used.
    static std::string RedeemedKey(Str code) { return "Channel.Redeemed." + code; }

    void SetGameArchive(Str id, Str data, Action<Str> callback);
    void GetGameArchive(Str id, Action<Str> callback);
    void ClearGameArchive(Str id, Action<Str> callback);
    void getGameObbRes(Str version, Action<Str> callback);
    void GetBlockedWords(Str str, Action<bool, bool> callback);

    void UmCustomeEvent(Str eventId) { Sdk().UmCustomEvent(eventId, {}); }
    void UmCustomeEvents(Str eventId, Str label) { UmCustomeEventDictionary(eventId, {{eventId, label}}); }
    void UmCustomeEventDictionary(Str eventId, const std::map<std::string, std::string>& values);
    void SetUserProperty(Str param) { Sdk().setUserProperty(param); }
    void setUserSetOnce(Str param) { Sdk().setUserSetOnce(param); }
    void setTrackUserAdd(Str param) { Sdk().setTrackUserAdd(param); }

    void CentermutualPush() { Sdk().CentermutualPush(1); }
    void SelectmutualPush() { Sdk().CentermutualPush(2); }
    void HiddenMutualPush() { Sdk().CentermutualPush(3); }
    void CrossPushAction(int type) { Sdk().CrossPushAction(type); }
    void showProtocol() { Sdk().showProtocol(); }
    void showUserAgreement() { Sdk().showUserAgreement(); }
    void setOpenforum() { Sdk().Openforum(); }
    void OpenMoreGame() { Sdk().OpenMoreGame(); }
    void setVibrator(std::int64_t milliseconds) { Sdk().setVibrator(milliseconds); }
    void updateApk() { Sdk().updateApk(); }
    void callSpecialFinc(Str funname, const std::optional<std::string>& json = {}) {
        Sdk().callSpecialFinc(funname, json);
    }
    void Exit() { Sdk().Exit(); }

    int RequestChannelValue() { return Sdk().requestChannelValue(); }
    std::string RequestDeviceID() { return Sdk().requestDeviceID(); }
    bool isSingleGame() { return Sdk().isSingleGame(); }
    bool getCustomSwitch() { return Sdk().getCustomSwitch(); }
    bool isSupportExit() { return Sdk().isSupportExit(); }
    std::int64_t getNewTime() { return Sdk().getNewTime(); }
    int getWidth() const;
    int getHeight() const;

    void ShowAchievementUI() { Sdk().ShowAchievementUI(); }
    void SetAchievementProgress(Str id, float progress) { Sdk().SetAchievementProgress(id, progress); }
    void HideAchievementUI() { Sdk().HideAchievementUI(); }
    void ShowLeaderboards() { Sdk().ShowLeaderboards(); }
    void SetLeaderboardsProgress(Str id, float progress) { Sdk().SetLeaderboardsProgress(id, progress); }
    void HideLeaderboards() { Sdk().HideLeaderboards(); }
    void Rate(Str appId) { Sdk().Rate(appId); }
    void CopyCommentContent() { Sdk().CopyCommentContent(); }
    void GameCenter() { Sdk().GameCenter(); }
    // Only when an earlier request has made the interface.
    void OpenURL(Str urlStr);
#define X(result, name, parameters, arguments) \
    result name parameters { Sdk().name arguments; }
    NIB_SDK_MINI_GAME_REQUESTS(X)
#undef X

    bool IsLogin = false;

private:
    static NibSDKInterface& Sdk() { return _nibSDKInterface(); }
    // The reward handler of the video that is showing.
    void FinishReward(Action<> success, Action<> fail, Str code);

    static inline Ref<NibSDKManager> _instance;
    static inline std::unique_ptr<NibSDKInterface> _interface;

    bool _rewardShowing = false;
    std::string splashData, bannerData, intersData, rewardData, hidenVideoData, bigNativeData, floatIconData,
        nativeLucencyData;
};

} // namespace NibSDK

namespace KVRT {
using NibSDK::NibSDKManager;
}
