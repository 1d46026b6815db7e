/*
 * Adapts the common channel interface to the iOS manager: nearly every override passes its
 * arguments straight to one operation, and the flags and numbers come back the same way. The
 * manager is fetched when the interface is built, which also creates the receiver of native
 * messages. Answers that come later therefore arrive through that receiver and not as return
 * values, while the game archive is answered within the call.
 */
#pragma once

#include "services/channel/ios/ios_sdk_manager.h"

namespace NibSDK {

// Hands each request to the iOS library's matching operation. No selection chooses it.
class NibSDKInterfaceIOS : public NIBSDKInterfaceManager {
public:
    void Login() override { _ios->NibSDKLogin(); }
    void Logout() override { _ios->NibSDKLogOut(); }
    void switchAccount() override { _ios->NibSDKSwitchAccount(); }
    void submitExtraData(const NIBUserExtraData& userExtraData) override;
    void Exit() override { _ios->NibExitSDK(); }
    void Pay(const std::optional<NIBPayParams>& payParams) override;
    void SetPropDeliveredComplete(Str orderId) override { _ios->NibSetPropDeliveredComplete(orderId); }
    void Gift(Str msg) override { _ios->exchangeGiftbag(msg); }

    void ShowSplash(Str data) override { _ios->NibShowSplash(data); }
    // Only msg is passed on; data is dropped.
    void ShowBanner(Str msg, Str data) override { _ios->NibSdkShowBanner(msg); }
    void HideBanner() override { _ios->NibSdkHiddenBanner(); }
    void ShowInters(Str data) override { _ios->NibSdkShowInters(data); }
    void ShowReward(Str data) override { _ios->NibSdkShowVideo(data); }
    void ShowHiddenVideo(Str data) override { _ios->ShowHiddenVideo(data); }
    void showBigNative(Str data) override { _ios->ShowBigNative(data); }
    void hideBigNative() override { _ios->HiddenBigNative(); }
    void ShowFloatIcon(float posx, float posy, Str data) override { _ios->NibShowFloatIcon(posx, posy, data); }
    void ShowNativeLucency(float posx, float posy, Str data) override { _ios->NibShowNativeLucency(posx, posy, data); }
    void CentermutualPush(int valueType) override;
    void CrossPushAction(int type) override { _ios->CrossPushAction(type); }

    // The version serves as the key and the data as its value, so a second write with the same
    // version addresses the same entry.
    void setGameArchive(Str version, Str data) override { _ios->SetUpKeyValueICloudStoreWithKey(version, data); }
    // The stored text is read directly and reported before this method returns, so a listener must
    // be attached before the call.
    void getGameArchive(Str version) override { OnGameArchiveResult(_ios->GetKeyValueICloudStoreWithKey(version)); }
    // Clearing is a write of empty text under the same key, not a removal. A reader has to take
    // empty text as "no archive".
    void ClearGameArchive(Str version) override { setGameArchive(version, {}); }
    void UmCustomEvent(Str eventId, Str eventData) override { _ios->reportCustomEvents(eventId, eventData); }
    void UmRegisterEvent(Str eventdata) override { _ios->UmRegisterEvent(eventdata); }
    void getGameObbRes(Str version) override { _ios->getNibGameData(version); }
    void getBlockedWords(Str words) override { _ios->NibGetBlockedWords(words); }
    void Openforum() override { _ios->openforum(); }
    // The operation takes no arguments, so both parameters are left unnamed and dropped.
    void callSpecialFinc(Str, const std::optional<std::string>&) override { _ios->CallSpecialFinc(); }
    // These two have no operation in the manager and go to the private handler by name, which logs
    // them.
    void OpenMoreGame() override { Unhandled("OpenMoreGame"); }
    void setVibrator(std::int64_t) override { Unhandled("setVibrator"); }

    void ShowAchievementUI() override { _ios->ShowAchievementUI(); }
    void SetAchievementProgress(Str id, float progress) override { _ios->SetAchievementProgress(id, progress); }
    void HideAchievementUI() override { _ios->HideAchievementUI(); }
    void ShowLeaderboards() override { _ios->ShowLeaderboards(); }
    void SetLeaderboardsProgress(Str id, float progress) override { _ios->SetLeaderboardsProgress(id, progress); }
    void HideLeaderboards() override { _ios->HideLeaderboards(); }
    void Rate(Str appId) override { _ios->ShowRating(appId); }
    void CopyCommentContent() override { _ios->CopyCommentContent(); }
    void GameCenter() override { _ios->GameCenter(); }
    void OpenURL(Str urlStr) override { _ios->OpenURL(urlStr); }

    bool getIntersFlag() override { return _ios->GetIntersFlag(); }
    bool getVideoFlag() override { return _ios->GetRewradVideoFlag(); }
    // Hidden videos have no flag of their own and share the one for reward videos; the two answers
    // can't differ.
    bool getHiddenVideoFlag() override { return _ios->GetRewradVideoFlag(); }
    bool getBigNativeFlag() override { return _ios->GetNativeFlag(); }
    bool getFloatIconFlag() override { return _ios->GetFloatIconFlag(); }
    bool getCustomSwitch() override { return _ios->GetCustomSwitch(); }
    bool isSingleGame() override { return _ios->isSingleGame(); }
    // Fixed here, without asking the manager.
    bool isSupportExit() override { return true; }
    int requestChannelValue() override { return _ios->NibRequestChannelValue(); }
    std::int64_t getNewTime() override { return _ios->getNewTime(); }

private:
    // What the library has no operation for is only logged.
    void Unhandled(std::string_view request) override;

    // Initialised with the object, so the overrides use it without a null check. Building this
    // interface thus creates the manager and its message receiver as a side effect.
    Ref<IOSSDKManager> _ios = IOSSDKManager::Instance();
};

} // namespace NibSDK
