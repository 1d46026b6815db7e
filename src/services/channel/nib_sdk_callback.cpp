/*
 * Turns each message from the Android side into a call on the current interface. A message enters
 * by method name, is parsed as an envelope of type and text, and Dowork picks the route by type.
 * Some texts are handed on as they came, while others are JSON themselves and are parsed a second
 * time.
 */
#include "services/channel/nib_sdk_callback.h"

namespace NibSDK {
namespace {

void ReportRedeemResult(const Json& answer) {
    NibSDKCallback::OnRedeemResult(IntOf(answer, "propNumber"), TextOf(answer, "propType"), TextOf(answer, "msg"),
                                   TextOrEmpty(answer, "propList"));
}

// "True_False"
void ReportBlockedWords(Str msg) {
    const auto split = msg.find('_');
    if (split == msg.npos) throw std::runtime_error("a blocked-word answer has two parts");
    // "True_False_x" splits at index 4 into "True" and "False_x"; the second flag is then cut at
    // its own underscore, so "_x" is ignored.
    const std::string rest = msg.substr(split + 1);
    NibSDKCallback::OnBlockedWordsResult(ParseFlag(msg.substr(0, split)), ParseFlag(rest.substr(0, rest.find('_'))));
}

} // namespace

void NibSDKCallback::OnNativeMessage(std::string_view method, Str text) {
    // Messages for any other method name are ignored.
    if (method == kAndroidAnswerMethod) recieveMessageFromAndroid(text);
}

void NibSDKCallback::recieveMessageFromAndroid(Str msg) {
    // Dowork runs inside the guard too, so a second parse or a split that throws in a decoder ends
    // here as well.
    Guarded(kAndroidReceiverName, [&] {
        const Json answer = Json::parse(msg);
        Dowork(FromAndroid(IntOf(answer, "type")), TextOrEmpty(answer, "msg"));
    });
}

void NibSDKCallback::Dowork(FromAndroid type, Str msg) {
    using enum FromAndroid;
    // The text of a login holds the player's credentials.
    Log::Info("NibSDK: answer {} {}", int(type), type == LoginSuccess || type == onSwitchAccount ? "" : msg);

    switch (type) {
        case InitSDKSuccessful: return OnInitSDKSuccessful();
        case InitSDKFail: return OnInitSDKFail();
        // The flag changes before the delegate runs, so a handler that reads IsLogin already sees
        // the new state. LogOut keeps the same order.
        case LoginSuccess: NibSDKManager::Instance().IsLogin = true; return OnLoginSuccess(msg);
        case LoginFail: return OnLoginFail();
        case LogOut: NibSDKManager::Instance().IsLogin = false; return OnLoginOut();
        case onSwitchAccount: return OnSwitchAccount(msg);
        case PayResult: return ReportPayResult(Json::parse(msg));
        case onRedeemResult: return ReportRedeemResult(Json::parse(msg));
        case onResult: return OnRewardVideo(msg);
        case onResourceResult: return OnResourceResult(msg);
        case getGameArchive: Log::Info("msg::::::::::存档{}", msg); return OnGetGameArchiveSuccessful(msg);
        case OnSelectResult: return ReportBlockedWords(msg);
        case onAdResult: return OnAdStatusResult(ReadAdStatus(Json::parse(msg), "android", "error"));
        case ThirdResult: return Sdk().OnThirdPartyResult(msg);
        case Exit: return;
    }
}

void NibSDKCallback::ReportPayResult(const Json& answer) {
    OnPayResult(IntOf(answer, "payResult"), TextOf(answer, "productId"), TextOf(answer, "orderId"));
}

AdParams NibSDKCallback::ReadAdStatus(const Json& answer, const char* platform, const char* errorMember) {
    return {.platform = platform,
            .adCode = TextOrEmpty(answer, "adCode"),
            .adSource = TextOrEmpty(answer, "adSource"),
            .adType = IntOrZero(answer, "adType"),
            .adStatus = IntOrZero(answer, "adStatus"),
            .error = TextOrEmpty(answer, errorMember)};
}

void NibSDKCallback::OnAdStatusResult(const AdParams& status, int lastAdType) {
    // AdResultFor gives null for a type it does not know, so the pointer is tested before it is
    // called through.
    if (auto* delegate = Sdk().AdResultFor(status.adType); delegate && status.adType <= lastAdType) (*delegate)(status);
}

} // namespace NibSDK
