/*
 * Defines what a channel can be asked to do and the delegates through which results come back. One
 * macro list of requests is expanded twice here, into pure virtuals on NibSDKInterface and into
 * the overrides of NIBSDKInterfaceManager that refuse. A second list, for mini-games, gets empty
 * bodies straight away. A request either returns its value directly or leaves the result to an
 * Action member, which has to be set before the request is made.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/callback.h"
#include "services/channel/channel_records.h"

namespace NibSDK {

using Str = const std::string&;

// Every request that a channel must have a body for, as X(result, name, parameters, arguments). The interface, its
// refusing base and the mini-game forwarder are all made from this list.
// clang-format off
#define NIB_SDK_REQUESTS(X)                                                                                \
    X(void, Login, (), ())                                                                                 \
    X(void, Logout, (), ())                                                                                \
    X(void, switchAccount, (), ())                                                                         \
    X(void, submitExtraData, (const NIBUserExtraData& userExtraData), (userExtraData))                     \
    X(void, Exit, (), ())                                                                                  \
    X(void, Pay, (const std::optional<NIBPayParams>& payParams), (payParams))                              \
    X(void, SetPropDeliveredComplete, (Str orderId), (orderId))                                            \
    X(void, Gift, (Str msg), (msg))                                                                        \
    X(void, ShowSplash, (Str data), (data))                                                                \
    X(void, ShowBanner, (Str msg, Str data), (msg, data))                                                  \
    X(void, HideBanner, (), ())                                                                            \
    X(bool, getIntersFlag, (), ())                                                                         \
    X(void, ShowInters, (Str data), (data))                                                                \
    X(bool, getVideoFlag, (), ())                                                                          \
    X(void, ShowReward, (Str data), (data))                                                                \
    X(bool, getHiddenVideoFlag, (), ())                                                                    \
    X(void, ShowHiddenVideo, (Str data), (data))                                                           \
    X(bool, getBigNativeFlag, (), ())                                                                      \
    X(void, showBigNative, (Str data), (data))                                                             \
    X(void, hideBigNative, (), ())                                                                         \
    X(bool, getFloatIconFlag, (), ())                                                                      \
    X(void, ShowFloatIcon, (float posx, float posy, Str data), (posx, posy, data))                         \
    X(void, HideFloatIcon, (), ())                                                                         \
    X(bool, getNativeLucencyFlag, (), ())                                                                  \
    X(void, ShowNativeLucency, (float posx, float posy, Str data), (posx, posy, data))                     \
    X(void, HideNativeLucency, (), ())                                                                     \
    X(void, CentermutualPush, (int valueType), (valueType))                                                \
    X(void, CrossPushAction, (int type), (type))                                                           \
    X(void, setGameArchive, (Str version, Str data), (version, data))                                      \
    X(void, getGameArchive, (Str version), (version))                                                      \
    X(void, ClearGameArchive, (Str version), (version))                                                    \
    X(void, UmCustomEvent, (Str eventId, Str eventData), (eventId, eventData))                             \
    X(void, UmRegisterEvent, (Str eventdata), (eventdata))                                                 \
    X(void, setUserProperty, (Str param), (param))                                                         \
    X(void, setUserSetOnce, (Str param), (param))                                                          \
    X(void, setTrackUserAdd, (Str param), (param))                                                         \
    X(void, showProtocol, (), ())                                                                          \
    X(void, showUserAgreement, (), ())                                                                     \
    X(void, getGameObbRes, (Str version), (version))                                                       \
    X(void, getBlockedWords, (Str words), (words))                                                         \
    X(int, requestChannelValue, (), ())                                                                    \
    X(std::string, requestDeviceID, (), ())                                                                \
    X(bool, isSingleGame, (), ())                                                                          \
    X(bool, getCustomSwitch, (), ())                                                                       \
    X(void, Openforum, (), ())                                                                             \
    X(std::int64_t, getNewTime, (), ())

// What only mini-game platforms offer; elsewhere these do nothing.
#define NIB_SDK_MINI_GAME_REQUESTS(X)                                                                      \
    X(void, CreateShortcut, (Action<bool> callback), (callback))                                           \
    X(void, FollowUserProfile, (Action<bool> callback), (callback))                                        \
    X(void, showGridGame, (int type, int sizeType, int top, int left, Action<> show, Action<> close,       \
                           Action<Str> error, Action<> click),                                             \
      (type, sizeType, top, left, show, close, error, click))                                              \
    X(void, hideGridGame, (int type), (type))                                                              \
    X(void, startVRecorder, (int maxtime, Action<Str> onSuccess, Action<int, Str> onFail),                 \
      (maxtime, onSuccess, onFail))                                                                        \
    X(void, stopVRecorder, (Action<Str> onSuccess, Action<int, Str> onFail), (onSuccess, onFail))          \
    X(void, shareVRecorder, (Action<const ShareResult&> onSuccess, Action<Str> onFail), (onSuccess, onFail)) \
    X(void, showSideBar, (Action<> onSuccess, Action<int, Str> onFail), (onSuccess, onFail))
// clang-format on

using ShareResult = std::map<std::string, std::string>;

// One kind of channel. Results come back through the delegates: a caller sets the one it needs just before its
// request, and the last caller wins.
class NibSDKInterface {
public:
    // Channels are used through this base, and deleting one by a base pointer without a virtual
    // destructor would be undefined behaviour.
    virtual ~NibSDKInterface() = default;

// X(bool, getVideoFlag, (), ()) becomes "virtual bool getVideoFlag() = 0;". The parentheses around
// the parameters let a list with commas, such as that of ShowBanner, pass as one macro argument.
// The fourth argument, the bare names, is not used in this expansion.
#define X(result, name, parameters, arguments) virtual result name parameters = 0;
    // A new entry in the list adds a pure virtual here and a refusing override in
    // NIBSDKInterfaceManager, so a channel derived from the latter still compiles and refuses only
    // when the request is made.
    NIB_SDK_REQUESTS(X)
#undef X
#define X(result, name, parameters, arguments) \
    virtual result name parameters {}
    NIB_SDK_MINI_GAME_REQUESTS(X)
#undef X

    virtual void OpenMoreGame() {}
    // False unless a channel overrides it; the Android one asks its activity.
    virtual bool isSupportExit() { return false; }
    // An optional request like this has an empty body, so a channel without it ignores the call
    // and the caller gets no sign of that. A listed request would reach Unhandled instead.
    virtual void setVibrator(std::int64_t vibratorTime) {}
    virtual void updateApk() {}
    // An absent json differs from an empty one: the Android channel leaves out the "data" member
    // for the first and sends "" for the second.
    virtual void callSpecialFinc(Str funname, const std::optional<std::string>& json) {}
    virtual void ShowAchievementUI() {}
    virtual void SetAchievementProgress(Str achievementId, float progress) {}
    virtual void HideAchievementUI() {}
    virtual void ShowLeaderboards() {}
    virtual void SetLeaderboardsProgress(Str rankingId, float progress) {}
    virtual void HideLeaderboards() {}
    virtual void Rate(Str appId) {}
    virtual void CopyCommentContent() {}
    virtual void GameCenter() {}
    // Does nothing here, but NIBSDKInterfaceManager overrides it to call Unhandled, so a channel
    // built on that class needs its own body for it.
    virtual void OpenURL(Str urlStr) {}

    // A payment that fails the check has been reported to `OnPayResult`.
    bool checkPayParams(const std::optional<NIBPayParams>& payParams);
    // The status delegate of an `AdParams::adType`; null for an unknown one.
    Action<const AdParams&>* AdResultFor(int adType);

    // The delegates belong to one channel object, and NibSDKCallback looks up the current
    // interface for each answer. One set on another object is not called.
    Action<> OnInitSDKSuccessful, OnInitSDKFail, OnLoginFail, OnLoginOut;
    // On Android the text is the channel's message, passed on undecoded. It can hold the player's
    // credentials, which is why Dowork leaves it out of the log.
    Action<Str> OnLoginSuccess, OnSwitchAccount;
    // checkPayParams calls this too, with kPayFailure and an empty order id, and with an empty
    // product id when there are no parameters at all. A handler must therefore accept empty ids,
    // and be ready to run before Pay has returned.
    Action<int, Str, Str> OnPayResult;         // code, product id, order id
    // From Android these come from "propNumber", "propType", "msg" and "propList", in that order.
    Action<int, Str, Str, Str> OnRedeemResult; // amount, kind of goods, "success" or another message, list
    // On Android OnRewardVideo serves rewarded and hidden videos alike, and also hears
    // kRewardMissed when the request to show one could not be sent.
    Action<Str> OnRedemptionCode, OnResourceResult, OnGameArchiveResult, OnThirdPartyResult, OnRewardVideo;
    // An Android answer of "True_False" arrives as true, false: the request worked and no blocked
    // word was found.
    Action<bool, bool> OnBlockedWordsResult; // the request succeeded, the text holds a blocked word
    // AdResultFor picks one of these by adType, so an AD_TYPE_BANNER status reaches OnBannerResult
    // alone. A new advert type needs a member here and a case there, or its status is dropped.
    Action<const AdParams&> OnSplashResult, OnBannerResult, OnIntersResult, OnVideoResult, OnNativeResult,
        OnFloatIconResult, OnNativeLucencyResult;
};

// The base of every implementation: a request that one does not override ends in `Unhandled`.
class NIBSDKInterfaceManager : public NibSDKInterface {
public:
// The signatures come from the same list as the pure virtuals, so a change to an entry alters both
// together.
#define X(result, name, parameters, arguments) result name parameters override;
    // The bodies are generated too and pass on the request's own name, so an unimplemented Gift
    // throws "Gift is not implemented on this channel".
    NIB_SDK_REQUESTS(X)
#undef X
    void OpenURL(Str urlStr) override;

protected:
    // Throws. Where an override returns instead, the request answers false, 0 or the empty text.
    virtual void Unhandled(std::string_view request);
};

} // namespace NibSDK
