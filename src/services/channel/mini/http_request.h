#pragma once

#include "core/app/singletons.h"
#include "engine/platform/http.h"
#include "services/channel/nib_sdk_interface.h"

namespace NibSDK {

struct NibSDKMD5 {
    // 32 upper-case hexadecimal digits.
    static std::string EncryptMD5_32(std::string_view text);
};

// The mini-game client's transport and timer. It outlives scenes, so that polling goes on.
class HttpRequest : public DontDestroyOnLoadObject<HttpRequest> {
public:
    using Done = Action<const HttpResponse&>;

    static HttpRequest& Instance() { return InstanceOrCreate("HttpRequest"); }
    // Both are settings.
    static std::string Baseurl();
    static std::string trackBaseurl();

    void HttpRequestGet(Str url, Done callback) const;
    void HttpRequestPost(Str url, const HttpFields& form, Done callback) const;
    void HttpRequestPostJson(Str url, Str json, Done callback) const;
    // Calls `action` every `time` seconds: `count` times but at least once, or for ever when that is negative. With no
    // time it is called once, at once.
    void setDelayTime(float time, int count, Action<> action);

    float timeoutSeconds = 5000;

    const std::string loginApi = Server("/mobile/login/getMiniToken");
    const std::string refToeknApi = Server("/mobile/login/loginNibToken");
    const std::string reportUser = Server("/mobile/reportUserAscribeTrack");
    const std::string payApi = Server("/mobile/pay/getOrderId");
    const std::string payQuery = Server("/mobile/pay/payQuery");
    const std::string checkOrder = Server("/mobile/pay/automaticResendOrder");
    const std::string payComplete = Server("/mobile/pay/propComplete");
    const std::string exGift = Server("/mobile/giftbag/exchangeGiftbag");
    const std::string wxPay = Server("/pay/callback/weixinminigame");
    const std::string tiktokPay = Server("/pay/callback/tiktokminigamepay");
    const std::string kspay = Server("/pay/callback/kuaishouminigamepay");
    const std::string adConfig = Baseurl() + "/api/tulgey-nibsdk-advert/mobile/advert/downAdConfigure";
    const std::string trackLinkApi = trackBaseurl() + "/track/link/";
    const std::string trackActivateMultiApi = trackBaseurl() + "/track/mobile/activateMulti";

private:
    static std::string Server(const char* path) { return Baseurl() + "/api/tulgey-nibsdk-server" + path; }
    void Send(engine::HttpRequest request, Done callback) const;
};

} // namespace NibSDK
