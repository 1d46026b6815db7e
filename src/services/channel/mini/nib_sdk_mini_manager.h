#pragma once

#include "services/channel/channel_json.h"
#include "services/channel/mini/http_request.h"
#include "services/channel/mini/pending_orders.h"

namespace NibSDK {

// The conversation with the channel's server on mini-game platforms, for their adapters to call: login, advert
// configuration, orders and install attribution. Payments end in the interface's `OnPayResult`.
class NibSDKMiniManager : public Object, public PendingOrders {
public:
    static constexpr auto TAG = "NIBSDK-Mini-SDK:";
    static constexpr auto AdKey = "AdConfigData";

    static NibSDKMiniManager& Instance();

    // `json` is the platform's own login payload.
    void login(Str json);
    void getAdConfigToApp();

    // Refreshes the token, then creates the order.
    void pay(const NIBPayParams& payParams);
    void createOrder(const NIBPayParams& payParams);
    // Each tells the server that the platform has taken the payment.
    void wxPay(Str productId, Str orderId);
    void tiktokPay(Str productId, Str orderId);
    void ksPayBack(Str productId, Str orderId);
    void payQuery(Str productId, Str orderId);
    // The goods were delivered.
    void orderComplete(Str orderId);

    // Fetches the orders that were paid and never delivered.
    void checkFailOrder();
    // Starts polling the pending orders.
    void checkOrder();
    void queryLocal();
    void analyticsPay(Str orderId) const;

    void ascribeTrackLink();
    void ascribeTrackActive();
    void reportUserAscribeTrack();

    Action<Str> OnOrderSuccess; // given the order as JSON
    Action<> OnOrderFail;

private:
    // A server's answer, read.
    struct Answer {
        bool Ok() const { return status == 200; }

        bool arrived = false; // no transport error
        int status = 0;
        Json data;
    };

    // A malformed answer, or a handler that throws, is logged under `operation`.
    static HttpRequest::Done Reader(const char* operation, Action<const Answer&> handler);
    void ReportPlatformPayment(const char* operation, Str url, const char* field, Str productId, Str orderId);

    void OnLogin(const Answer& answer);
    void OnOrderCreated(NIBPayParams payParams, const Answer& answer);
    void OnPlatformPayment(Str productId, Str orderId, const Answer& answer);
    void OnPayQuery(Str productId, Str orderId, const Answer& answer);
    void OnFailedOrders(const Answer& answer);
    void OnTrackActive(const Answer& answer);

    std::optional<NIBPayParams> nIBPayParams; // of the order created last
    bool startCheck = false;
};

} // namespace NibSDK
