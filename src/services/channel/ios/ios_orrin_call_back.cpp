/*
 * Takes a message from the native side, finds its handler by method name in a constant table and
 * runs it on the text. Handlers mostly pass the answer to the delegates of the current channel
 * interface; a few only log, and login and logout also store the login state.
 */
#include "services/channel/ios/ios_orrin_call_back.h"

#include <regex>

#include "engine/platform/preferences.h"
#include "services/channel/nib_sdk_callback.h"
#include "services/channel/nib_sdk_manager.h"

namespace NibSDK {
namespace {

NibSDKInterface& Sdk() {
    return NibSDKManager::_nibSDKInterface();
}

// Writes 100 or 0 under "Logo" and saves at once, then sets the flag in memory. LogoInCallBack
// calls this before OnLoginSuccess, so listeners already find IsLogin true.
void StoreLogin(bool loggedIn) {
    Log::Info("{}", loggedIn ? "回调登录成功" : "回调登出");
    Preferences::Instance().SetInt("Logo", loggedIn ? 100 : 0);
    Preferences::Instance().Save();
    NibSDKManager::Instance().IsLogin = loggedIn;
}

void LogoInCallBack(Str msg) {
    StoreLogin(true);
    Sdk().OnLoginSuccess(msg);
}

// Only logged: nothing is granted.
void SendPropsCallBack(Str msg) {
    static const std::regex separator("&nib&", std::regex::icase);
    // The -1 selects the text between separators, and case is ignored: "a1&NIB&gem" gives "a1" and
    // "gem". Text without a separator gives fewer than two parts and is logged as bad data.
    const std::vector<std::string> parts(std::sregex_token_iterator(msg.begin(), msg.end(), separator, -1), {});
    if (parts.size() < 2) return Log::Info("下发道具数据有误：{}", msg);
    Log::Info("NibSDK: order {}, product {}", parts[0], parts[1]);
}

void OnRedeemResult(Str msg) {
    // With no listener the method returns before the text is parsed.
    if (!Sdk().OnRedeemResult) return;
    const Json answer = Json::parse(msg);
    Sdk().OnRedeemResult(IntOf(answer, "propNumber"), TextOf(answer, "propTypeStr"), TextOf(answer, "msgStr"), "");
}

void OnBlockedWordsResult(Str msg) {
    if (!Sdk().OnBlockedWordsResult) return;
    const Json answer = Json::parse(msg);
    // Both flags arrive as text, hence ParseFlag.
    Sdk().OnBlockedWordsResult(ParseFlag(TextOf(answer, "reqSuccess")), ParseFlag(TextOf(answer, "isContain")));
}

void OnAdStatusResult(Str msg) {
    const AdParams status = NibSDKCallback::ReadAdStatus(Json::parse(msg), "ios", "msg");
    NibSDKCallback::OnAdStatusResult(status, AdParams::AD_TYPE_NATIVEBIG);
}

// ShowOnLoginSuccessful reports a login without storing it, unlike LogoInCallBack.
// ShowVideoCallBack ignores its text and always reports the reward as earned.
const std::map<std::string_view, void (*)(Str)> kMethods{
    {"LogoInCallBack", LogoInCallBack},
    {"LogoOutCallBack", [](Str) { StoreLogin(false); }},
    {"ShowOnLoginSuccessful", [](Str msg) { Sdk().OnLoginSuccess(msg); }},
    {"ShowOnLoginFailed", [](Str) { Sdk().OnLoginFail(); }},
    {"SendPropsCallBack", SendPropsCallBack},
    {"ShowVideoCallBack", [](Str) { Sdk().OnRewardVideo(kRewardEarned); }},
    {"GameCenterCallBack", [](Str msg) { Log::Info("{}", msg == "0" ? "失败" : "成功"); }},
    {"PayCallBack", [](Str msg) { NibSDKCallback::ReportPayResult(Json::parse(msg)); }},
    {"OnRedeemResult", OnRedeemResult},
    {"OnBlockedWordsResult", OnBlockedWordsResult},
    {"OnAdStatusResult", OnAdStatusResult},
    {"setAppstoreRedemptionCodeRedemptionBlock", [](Str productId) { Sdk().OnRedemptionCode(productId); }},
};

} // namespace

void IosOrrinCallBack::OnNativeMessage(std::string_view method, Str text) {
    // A name that isn't in the table is dropped without a log line, so a new native answer needs
    // an entry above.
    if (const auto found = kMethods.find(method); found != kMethods.end()) found->second(text);
}

} // namespace NibSDK
