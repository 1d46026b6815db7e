// The protocol between the game and the channel's Android side.
#pragma once

namespace NibSDK {

// The activity's method that takes a request's code and text, and the node and method that take the answers.
inline constexpr auto kAndroidRequestMethod = "ReciveMessageFromOrrin";
inline constexpr auto kAndroidReceiverName = "NibReceive";
inline constexpr auto kAndroidAnswerMethod = "recieveMessageFromAndroid";

// clang-format off
enum class SendAndroid {
    Login = 1, Pay, ShowInter, ShowBanner, ShowRewardedVideo, Gift, payOK, Exit,
    ShowSplash = 11, getGameObbRes, OpenMoment, HideBanner, getBigNativeFlag, hideBigNative, checkBigNative,
    OpenMoreGame = 18, showBigNative, UmCustomEvent,
    switchAccount = 22, onLogout, UmRegisterEvent, setGameArchive, getGameArchive, showNativeInters, setVibrator,
    getBlockedWords = 30, ClearGameArchive, showHiddenVideo, callSpecialFinc, ShowFloatIcon, HideFloatIcon,
    SelectmutualPush = 37, setUserProperty, submitExtraData, showProtocol, showUserAgreement,
    ShowNativeLucency = 42, HideNativeLucency, SelectCrossPush, updateApk, setUserSetOnce, setTrackUserAdd,
};

enum class FromAndroid {
    InitSDKSuccessful, InitSDKFail, LoginSuccess, LoginFail, Exit, PayResult, onRedeemResult,
    onResult = 7, onResourceResult, LogOut, onSwitchAccount,
    getGameArchive = 12, OnSelectResult, onAdResult, ThirdResult,
};
// clang-format on

} // namespace NibSDK
