/*
 * Gives the iOS interface a complete set of operations to call, with empty bodies for requests and
 * fixed values for questions. Getting the instance also sets up the receiver for native messages,
 * so both objects exist once anyone has asked for this one.
 */
#pragma once

#include "services/channel/ios/ios_orrin_call_back.h"

namespace NibSDK {

// The game's side of the iOS channel library. That library is not in this build, so nothing here has an effect.
class IOSSDKManager : public DontDestroyOnLoadObject<IOSSDKManager> {
public:
    // The receiver comes first, so it is in place before a caller can make a request through the
    // manager. Both calls are repeated each time and rely on InstanceOrCreate to reuse what
    // exists.
    static IOSSDKManager& Instance() {
        IosOrrinCallBack::InitCallback();
        return InstanceOrCreate("IOSSDKManager");
    }

    // These return without raising a delegate. A caller that waits for the outcome of a login or a
    // payment gets none from the call itself.
    void NibSDKInit() {}
    void NibSDKLogin() {}
    void NibSDKLogOut() {}
    void NibSDKSwitchAccount() {}
    void NibExitSDK() {}
    void NibSDKPay(Str str) {}
    void NibSetPropDeliveredComplete(Str orderId) {}
    void exchangeGiftbag(Str msg) {}
    void submitExtraData(Str data) {}

    // Showing an advert gives no result either, so no reward follows from NibSdkShowVideo.
    void NibShowSplash(Str data) {}
    void NibSdkShowBanner(Str msg) {}
    void NibSdkHiddenBanner() {}
    void NibSdkShowInters(Str msg) {}
    void NibSdkShowVideo(Str msg) {}
    void ShowHiddenVideo(Str msg) {}
    void ShowNativeAd(Str msg) {}
    void HiddenNativeAd() {}
    void ShowBigNative(Str data) {}
    void HiddenBigNative() {}
    void NibShowFloatIcon(float posx, float posy, Str data) {}
    void NibSdkHideFloatIcon() {}
    void NibShowNativeLucency(float posx, float posy, Str data) {}
    void NibSdkHideNativeLucency() {}
    void GameCenterMutualPush() {}
    void GameOverMutualPush() {}
    void HiddenMutualPush() {}
    void CrossPushAction(int type) {}

    void GameCenter() {}
    void ShowAchievementUI() {}
    void HideAchievementUI() {}
    void SetAchievementProgress(Str achievementId, float progress) {}
    void ShowLeaderboards() {}
    void HideLeaderboards() {}
    void SetLeaderboardsProgress(Str achievementId, float progress) {}
    void ShowRating(Str appId) {}
    void CopyCommentContent() {}
    void openforum() {}
    void OpenURL(Str urlStr) {}
    void CallSpecialFinc() {}
    void LocalPushMessage(Str fireDate, Str alertBody, bool isRepeatDay) {}
    void CleanNotification() {}

    // The value isn't kept: reading the same key back through GetKeyValueICloudStoreWithKey gives
    // empty text.
    void SetUpKeyValueICloudStoreWithKey(Str key, Str value) {}
    void getNibGameData(Str version) {}
    void NibGetBlockedWords(Str msg) {}
    void reportCustomEvents(Str eventId, Str jsontext) {}
    void SetUserProperty(Str param) {}
    void UmRegisterEvent(Str eventName) {}

    // Every advert flag is false, so a caller that asks before showing is told that nothing is
    // ready.
    bool GetSplashFlag() const { return false; }
    bool GetIntersFlag() const { return false; }
    bool GetBannerFlag() const { return false; }
    bool GetRewradVideoFlag() const { return false; }
    bool GetNativeFlag() const { return false; }
    bool GetFloatIconFlag() const { return false; }
    bool GetCustomSwitch() const { return false; }
    bool isSingleGame() const { return true; }
    int NibRequestChannelValue() const { return 1; }
    // The answer is 0 for every index, with no range check.
    int GetResult(int index) const { return 0; }
    std::int64_t getNewTime() const { return 0; }
    std::string GetKeyValueICloudStoreWithKey(Str key) const { return {}; }
    std::string NibRequestDeviceID() const { return {}; }
};

} // namespace NibSDK
