/*
 * Runs login, purchases, order recovery and install attribution against the servers. A login
 * stores the account in `MiniSDKConfig`, tells the game, and then starts the advert configuration,
 * the order check and the attribution as the settings ask. A purchase refreshes the token, creates
 * an order, and after the platform's payment is confirmed through `payQuery`. Unless the game's
 * own server confirms payments, orders are saved and polled until they are completed or given up.
 * Requests are asynchronous, so each step continues in the handler of the one before.
 */
#include "services/channel/mini/nib_sdk_mini_manager.h"

#include "engine/platform/preferences.h"
#include "services/channel/game_setting.h"
#include "services/channel/mini/channel_analytics.h"
#include "services/channel/mini/ktt_control.h"
#include "services/channel/mini/mini_config.h"
#include "services/channel/nib_sdk_manager.h"

namespace NibSDK {
namespace {

using Sdk = MiniSDKConfig;
using Track = MiniTtrackConfig;
using std::to_string;

constexpr float kPollSeconds = 20;
constexpr int kCentsPerUnit = 100;
constexpr int kUnknownOrder = 400;
// Any game type other than `kWithoutAdverts` fetches adverts, but only these two look for
// unfinished orders.
constexpr int kWithoutAdverts = 2, kWithAdverts = 3; // the game types that sell goods
constexpr auto kOsType = "3";

HttpRequest& Transport() {
    return HttpRequest::Instance();
}

void ReportPayment(bool paid, Str productId, Str orderId) {
    NibSDKManager::_nibSDKInterface().OnPayResult(paid ? kPaySuccess : kPayFailure, productId, orderId);
}

HttpFields OrderForm(Str orderId) {
    return {{"userId", Sdk::userId}, {"channelId", to_string(Sdk::channelId)}, {"orderId", orderId}};
}

// Bodies stay out of the log: they carry tokens.
void LogAnswer(const HttpResponse& response) {
    Log::Info("{} HTTP {} {}", NibSDKMiniManager::TAG, response.status, response.error);
}

} // namespace

NibSDKMiniManager& NibSDKMiniManager::Instance() {
    // Never deleted, so timers and answers that come late still find the object they were bound
    // to.
    static auto* instance = new NibSDKMiniManager;
    return *instance;
}

// Wraps a handler so that it sees a parsed `Answer`. After a transport error it still runs, with
// `arrived` false, so it can report the failure. A body that is no JSON object is only logged and
// the handler is not called. `operation` is kept as a bare pointer, so it must be a string literal
// or live as long as one.
HttpRequest::Done NibSDKMiniManager::Reader(const char* operation, Action<const Answer&> handler) {
    return [operation, handler](const HttpResponse& response) {
        LogAnswer(response);
        try {
            Answer answer{.arrived = response.error.empty()};
            if (answer.arrived) {
                // With exceptions turned off, bad text gives a discarded value, which is no object
                // and so fails the next check.
                const Json body = Json::parse(response.body, nullptr, false);
                if (!body.is_object()) throw std::runtime_error("the answer is not a JSON object");
                answer.status = IntOf(body, "status");
                // A missing "data" becomes JSON null, so handlers must not take its presence for
                // granted.
                answer.data = body.value("data", Json());
            }
            handler(answer);
        } catch (const std::exception& error) {
            Log::Error("{}Exception-{}:{}", TAG, operation, error.what());
        }
    };
}

void NibSDKMiniManager::login(Str json) {
    const HttpFields form{{"channelId", to_string(Sdk::channelId)},
                          {"extension", json},
                          {"gameVersion", Sdk::gameVersion},
                          {"sdkVersionCode", Sdk::sdkVersionCode}};
    Transport().HttpRequestPost(Transport().loginApi, form, Reader("login", Bind(this, &NibSDKMiniManager::OnLogin)));
}

void NibSDKMiniManager::OnLogin(const Answer& answer) {
    if (!answer.Ok()) {
        NibSDKManager::Instance().IsLogin = false;
        return NibSDKManager::_nibSDKInterface().OnLoginFail();
    }
    // The account is stored before anything else starts, because the requests below send `userId`
    // and `ascribeTrackLink` gives up without `trackOpenId`.
    Sdk::token = TextOf(answer.data, "token");
    Sdk::userId = TextOf(answer.data, "userId");
    Sdk::nickName = TextOrEmpty(answer.data, "nickName");
    Sdk::openId = Track::trackOpenId = TextOrEmpty(answer.data, "channelUserId");
    // Set before the callback, so that a game which asks from inside `OnLoginSuccess` finds itself
    // logged in.
    NibSDKManager::Instance().IsLogin = true;
    NibSDKManager::_nibSDKInterface().OnLoginSuccess("");
    AnalyticsManager::Instance().Login(Sdk::openId);

    // With the default settings, game type 3 and no online server, both the adverts and the order
    // check start. Type 2 skips the adverts, and an online game skips the order check.
    if (Sdk::gameType != kWithoutAdverts) getAdConfigToApp();
    if (!Sdk::onlineGame && (Sdk::gameType == kWithoutAdverts || Sdk::gameType == kWithAdverts)) checkFailOrder();
    // With link parameters the link request goes first and starts the activation when it is
    // answered; without them the activation starts directly.
    if (Track::trackSwitch) Track::trackParams.empty() ? ascribeTrackActive() : ascribeTrackLink();
}

void NibSDKMiniManager::getAdConfigToApp() {
    const HttpFields query{{"channelId", to_string(Sdk::channelId)}, {"gameVersion", Sdk::gameVersion}};
    const auto apply = [](const Answer& answer) {
        // A good answer replaces the saved copy, and the saved copy is what gets applied. A failed
        // request or a status that is not OK therefore falls back on the last good configuration.
        if (answer.Ok()) Preferences::Instance().SetString(AdKey, Dump(answer.data));
        KttControl::Instance().analysisKttControlData(Preferences::Instance().GetString(AdKey));
    };
    Transport().HttpRequestGet(Transport().adConfig + "?" + UrlEncode(query), Reader("getAdConfigToApp", apply));
}

// The token request comes first, and the order is created from its callback. An error in the
// response ends in `OnOrderFail`. The parameters are captured by value because the caller's may be
// gone when the answer comes.
void NibSDKMiniManager::pay(const NIBPayParams& payParams) {
    Transport().HttpRequestPost(Transport().refToeknApi, {{"userId", Sdk::userId}, {"nibsdkToken", Sdk::token}},
                                Bind(this, [payParams](NibSDKMiniManager& self, const HttpResponse& response) {
                                    LogAnswer(response);
                                    try {
                                        response.error.empty() ? self.createOrder(payParams) : self.OnOrderFail();
                                    } catch (const std::exception& error) {
                                        Log::Error("{}Exception-loginNibToken:{}", TAG, error.what());
                                    }
                                }));
}

void NibSDKMiniManager::createOrder(const NIBPayParams& payParams) {
    // The server takes cents for the whole purchase, and a `buyNum` of 0 counts as one: price 6
    // gives 600, and with `buyNum` 3 it gives 1800. The cast comes first so that the product is
    // computed in 64 bits.
    const std::int64_t cents =
        std::int64_t(payParams.price) * (payParams.buyNum ? payParams.buyNum : 1) * kCentsPerUnit;
    HttpFields form{{"channelId", to_string(Sdk::channelId)}, {"gameVersion", Sdk::gameVersion},
                    {"gameId", to_string(Sdk::gameId)},       {"sdkVersionCode", Sdk::sdkVersionCode},
                    {"productId", payParams.productId},       {"productName", payParams.productName},
                    {"productDesc", payParams.productDesc},   {"orderMoney", to_string(cents)}};
    // These fields are sent only when they have a value. A `roleLevel` of 0 is turned into empty
    // text so that the filter drops it as well.
    const HttpFields whenSet{{"extension", payParams.extension},
                             {"roleId", payParams.roleId},
                             {"roleLevel", payParams.roleLevel ? to_string(payParams.roleLevel) : ""},
                             {"roleName", payParams.roleName},
                             {"serverId", payParams.serverId},
                             {"serverName", payParams.serverName},
                             {"vip", payParams.vip}};
    std::ranges::copy_if(whenSet, std::back_inserter(form), [](const auto& field) { return !field.second.empty(); });
    Transport().HttpRequestPost(Transport().payApi, form,
                                Reader("createOrder", Bind(this, &NibSDKMiniManager::OnOrderCreated, payParams)));
}

// Takes its own copy of the parameters, to which the server's order id is added before they are
// kept.
void NibSDKMiniManager::OnOrderCreated(NIBPayParams payParams, const Answer& answer) {
    if (!answer.Ok()) return OnOrderFail();
    payParams.orderId = TextOf(answer.data, "orderId");
    OnOrderSuccess(Dump(answer.data));
    // Kept for analytics, which report the payment only once it is confirmed.
    nIBPayParams = payParams;
    if (!Sdk::onlineGame) {
        // Polling covers saved orders only, so this is what lets a payment be found later if its
        // confirmation does not arrive now. An online game never polls and saves nothing.
        saveOrder({payParams.orderId, TextOf(answer.data, "productId"), payParams.price, payParams.productName});
    }
}

void NibSDKMiniManager::wxPay(Str productId, Str orderId) {
    ReportPlatformPayment("wxPay", Transport().wxPay, "outTradeNo", productId, orderId);
}

void NibSDKMiniManager::tiktokPay(Str productId, Str orderId) {
    ReportPlatformPayment("tiktokPay", Transport().tiktokPay, "customId", productId, orderId);
}

void NibSDKMiniManager::ksPayBack(Str productId, Str orderId) {
    ReportPlatformPayment("kspay", Transport().kspay, "orderId", productId, orderId);
}

// The three platform calls differ only in the address and in the name of the order id field:
// "outTradeNo", "customId" or "orderId".
void NibSDKMiniManager::ReportPlatformPayment(const char* operation, Str url, const char* field, Str productId,
                                              Str orderId) {
    Transport().HttpRequestPost(
        url, {{field, orderId}},
        Reader(operation, Bind(this, &NibSDKMiniManager::OnPlatformPayment, productId, orderId)));
}

void NibSDKMiniManager::OnPlatformPayment(Str productId, Str orderId, const Answer& answer) {
    // The game hears of a failure, but the saved order stays, and polling can still find it paid.
    if (!answer.Ok()) return ReportPayment(false, productId, orderId);
    payQuery(productId, orderId);
    // For an online game `payQuery` reports success without asking the server, so `OnPayQuery`
    // never runs and the payment is tracked here. Otherwise tracking waits for the confirmed
    // state.
    if (Sdk::onlineGame && nIBPayParams) AnalyticsManager::Instance().Pay(*nIBPayParams);
}

void NibSDKMiniManager::payQuery(Str productId, Str orderId) {
    if (Sdk::onlineGame) return ReportPayment(true, productId, orderId);
    Transport().HttpRequestPost(Transport().payQuery, OrderForm(orderId),
                                Reader("payQuery", Bind(this, &NibSDKMiniManager::OnPayQuery, productId, orderId)));
}

void NibSDKMiniManager::OnPayQuery(Str productId, Str orderId, const Answer& answer) {
    // A lost connection says nothing about the order, so it stays saved for the next poll and the
    // game is told nothing.
    if (!answer.arrived) return;
    // The server counts the queries: at `pollOrderNum` 10 with a limit of 10 the order is given
    // up, at 9 it is kept.
    const bool polledOut =
        answer.Ok() && IntOf(answer.data, "pollOrderNum") >= IntOf(answer.data, "pollOrderNumLimited");
    if (polledOut || answer.status == kUnknownOrder) removeOrder(orderId);

    // An `orderState` of 2 is paid, 1 is not. Being paid does not remove the order, so later polls
    // report it again until `orderComplete` or the poll limit takes it out.
    const bool paid = answer.Ok() && IntOf(answer.data, "orderState") > 1;
    ReportPayment(paid, productId, orderId);
    if (paid) analyticsPay(orderId);
}

// Ends the polling of an order. It is removed without waiting for the answer, which is only
// logged, so the completion is sent once and not repeated on failure.
void NibSDKMiniManager::orderComplete(Str orderId) {
    Transport().HttpRequestPost(Transport().payComplete, OrderForm(orderId), &LogAnswer);
    removeOrder(orderId);
}

void NibSDKMiniManager::checkFailOrder() {
    const HttpFields form{
        {"gameId", to_string(Sdk::gameId)}, {"gameVersion", Sdk::gameVersion}, {"userId", Sdk::userId}};
    Transport().HttpRequestPost(Transport().checkOrder, form,
                                Reader("checkFailOrder", Bind(this, &NibSDKMiniManager::OnFailedOrders)));
}

void NibSDKMiniManager::OnFailedOrders(const Answer& answer) {
    if (answer.Ok()) {
        for (const Json& order : answer.data) {
            // The server gives cents and saved orders hold whole units: 1200 becomes 12.
            saveOrder({TextOf(order, "orderId"), TextOf(order, "productId"), IntOf(order, "realMoney") / kCentsPerUnit,
                       TextOf(order, "productName")});
        }
    }
    // Runs after a failed answer too, since orders saved on this device need polling in any case.
    checkOrder();
}

void NibSDKMiniManager::checkOrder() {
    if (GameSetting::Instance().IsWeiXin() && Sdk::channelId == Sdk::AndroidchannelId) {
        // Sends the platform confirmation again for each saved order; a good answer goes on to
        // `payQuery` by way of `OnPlatformPayment`.
        for (const OrderInfo& order : All()) wxPay(order.productId, order.orderId);
    }
    // Each login can lead here, and the timer runs for ever. The flag keeps a second login from
    // adding a second timer.
    if (startCheck || Sdk::onlineGame) return;
    Transport().setDelayTime(kPollSeconds, -1, Bind(this, &NibSDKMiniManager::queryLocal));
    startCheck = true;
    // The first round is made directly instead of leaving it to the timer.
    queryLocal();
}

void NibSDKMiniManager::queryLocal() {
    for (const OrderInfo& order : All()) payQuery(order.productId, order.orderId);
}

void NibSDKMiniManager::analyticsPay(Str orderId) const {
    if (nIBPayParams) return AnalyticsManager::Instance().Pay(*nIBPayParams);
    // Without a purchase in memory, the payment is put together from the saved order with this id.
    // If there is none, nothing is tracked.
    for (const OrderInfo& order : All()) {
        if (order.orderId != orderId) continue;
        AnalyticsManager::Instance().Pay({.productId = order.productId,
                                          .productName = order.productName,
                                          .price = order.orderMoney,
                                          .orderId = orderId});
    }
}

void NibSDKMiniManager::ascribeTrackLink() {
    if (Track::trackParams.empty() || Track::trackOpenId.empty()) {
        return Log::Info("sdkConfig is null , can not do ascribeTrackLink");
    }
    Transport().HttpRequestPost(Transport().trackLinkApi + UrlEncode(Track::trackChannelId),
                                {{"trackParams", Track::trackParams}, {"openId", Track::trackOpenId}},
                                Bind(this, [](NibSDKMiniManager& self, const HttpResponse& response) {
                                    LogAnswer(response);
                                    // Activation follows whether or not the link request
                                    // succeeded.
                                    self.ascribeTrackActive();
                                }));
}

void NibSDKMiniManager::ascribeTrackActive() {
    if (Track::trackChannelId.empty() || Track::trackAppKey.empty()) {
        return Log::Info("sdkConfig is null , can not do ascribeTrackActive");
    }
    const HttpFields form{{"trackChannelId", Track::trackChannelId},
                          {"gameAppId", Track::trackChannelId.substr(0, 4)},
                          {"osType", kOsType},
                          {"sign", NibSDKMD5::EncryptMD5_32(Track::trackChannelId + kOsType + Track::trackAppKey)}};
    Transport().HttpRequestPost(Transport().trackActivateMultiApi, form,
                                Reader("ascribeTrackActive", Bind(this, &NibSDKMiniManager::OnTrackActive)));
}

void NibSDKMiniManager::OnTrackActive(const Answer& answer) {
    // Without a good answer there is no device id to report, so attribution ends here until the
    // next login.
    if (!answer.Ok()) return;
    // These must be stored before `reportUserAscribeTrack`, which reads the source and device id
    // from `MiniTtrackConfig`.
    Track::deviceSource = TextOf(answer.data, "deviceSource");
    Track::trackDeviceId = TextOf(answer.data, "trackDeviceId");
    Track::trackToken = TextOf(answer.data, "trackToken");
    reportUserAscribeTrack();
}

void NibSDKMiniManager::reportUserAscribeTrack() {
    // A channel id of 0 is the initial value in `MiniSDKConfig` and means that none has been set.
    if (Sdk::channelId == 0 || Track::trackAppKey.empty())
        return Log::Info("sdkConfig is null , can not do login report");
    const HttpFields form{{"channelId", to_string(Sdk::channelId)},
                          {"deviceSource", Track::deviceSource},
                          {"trackChannelId", Track::trackChannelId},
                          {"trackDeviceId", Track::trackDeviceId},
                          {"userId", Sdk::userId}};
    Transport().HttpRequestPost(Transport().reportUser, form, &LogAnswer);
}

} // namespace NibSDK
