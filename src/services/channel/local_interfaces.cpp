/*
 * Answers channel requests on the spot: login and logout set the shared flag and call the current
 * interface's delegates, and the desk version turns advert requests into client events. Requests
 * without an override end up in Unhandled, where the shared class passes a few names to its base
 * and drops the rest, and the desk version adds a log line.
 */
#include "services/channel/local_interfaces.h"

#include "engine/base/json_record.h"
#include "engine/base/log.h"
#include "services/channel/channel_json.h"
#include "services/channel/client_events.h"
#include "services/channel/nib_sdk_manager.h"

namespace NibSDK {
namespace {

using enum ClientEventType;

bool IsOneOf(std::string_view request, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, request) != names.end();
}

// Events without a position are sent with default parameters.
void Raise(ClientEventType type, const ClientEventParams& param = {}) {
    Log::Info("NibSDK: client event {}", int(type));
    EventManager::Instance().DispatchClientEvent(type, param);
}

} // namespace

// Callers listen to the chosen interface, which on a mini-game channel is the one wrapped around this.
void LocalInterface::Login() {
    Log::Info("登录");
    // The flag is set before the delegate runs, so a listener that reads IsLogin sees the new
    // state. Logout keeps the same order.
    NibSDKManager::Instance().IsLogin = true;
    NibSDKManager::_nibSDKInterface().OnLoginSuccess("");
}

void LocalInterface::Logout() {
    Log::Info("登出");
    NibSDKManager::Instance().IsLogin = false;
    NibSDKManager::_nibSDKInterface().OnLoginOut();
}

void LocalInterface::submitExtraData(const NIBUserExtraData& userExtraData) {
    Log::Info("提交游戏中角色数据：{}", Dump(ToJson(userExtraData)));
}

void LocalInterface::Unhandled(std::string_view request) {
    // Only these names reach the base handler; any other request ends here silently.
    if (IsOneOf(request, {"getNewTime", "CrossPushAction", "requestDeviceID", "OpenURL"})) {
        NIBSDKInterfaceManager::Unhandled(request);
    }
}

void NibSDKInterfaceDefault::Unhandled(std::string_view request) {
    // The shared handling runs first, then the log. "getNewTime" goes to the base and is logged,
    // "OpenMoreGame" is only logged, and "setUserSetOnce" gets neither.
    LocalInterface::Unhandled(request);
    if (!IsOneOf(request, {"setUserSetOnce", "setTrackUserAdd", "showProtocol", "showUserAgreement"})) {
        Log::Info("NibSDK: {}", request);
    }
}

void NibSDKInterfaceDefault::Pay(const std::optional<NIBPayParams>& payParams) {
    // A missing order becomes a default one, so the checks below need no separate case for it.
    const NIBPayParams order = payParams.value_or(NIBPayParams());
    if (order.productId.empty() || order.productName.empty() || order.productDesc.empty() || order.price <= 0) {
        Log::Info("支付失败，必传参数出现错误，请检查支付订单的参数");
    }
    Log::Info("NibSDK: Pay {} {} {} {} {}", order.price, order.productId, order.productName, order.productDesc,
              order.extension);
}

// clang-format off
void NibSDKInterfaceDefault::Gift(Str msg) { Log::Info("兑换礼品：{}", msg); }
// No reward is granted here; the request only goes out as an event.
void NibSDKInterfaceDefault::ShowReward(Str) { Raise(OpenRewardVideo); }
void NibSDKInterfaceDefault::ShowInters(Str) { Raise(OpenInters); }
void NibSDKInterfaceDefault::showBigNative(Str) { Raise(OpenBigNative); }
void NibSDKInterfaceDefault::hideBigNative() { Raise(HidenBigNative); }
void NibSDKInterfaceDefault::ShowBanner(Str, Str) { Raise(OpenBanner); }
void NibSDKInterfaceDefault::HideBanner() { Raise(HiddenBanner); }
// The position travels in the event; the text is dropped.
void NibSDKInterfaceDefault::ShowFloatIcon(float x, float y, Str) { Raise(OpenIcon, {x, y}); }
void NibSDKInterfaceDefault::HideFloatIcon() { Raise(HiddenIcon); }
void NibSDKInterfaceDefault::ShowNativeLucency(float x, float y, Str) {
    // The enumerator needs its full name because, inside the class, the plain name finds the
    // method first. HideNativeLucency has the same clash.
    Raise(ClientEventType::ShowNativeLucency, {x, y});
}
void NibSDKInterfaceDefault::HideNativeLucency() { Raise(ClientEventType::HideNativeLucency); }
// clang-format on

} // namespace NibSDK
