#pragma once

#include "core/app/singletons.h"
#include "engine/platform/native_bridge.h"
#include "services/channel/channel_codes.h"
#include "services/channel/channel_json.h"
#include "services/channel/nib_sdk_manager.h"

namespace NibSDK {

// Decodes the Android side's answers and hands each to its delegate of the current interface. A malformed answer is
// logged and dropped.
class NibSDKCallback : public DontDestroyOnLoadObject<NibSDKCallback>, public NativeBridge::Receiver {
public:
    static NibSDKCallback& InitCallback() { return InstanceOrCreate(kAndroidReceiverName); }

    void OnNativeMessage(std::string_view method, Str text) override;
    // {"type": a `FromAndroid`, "msg": text}
    void recieveMessageFromAndroid(Str msg);
    void Dowork(FromAndroid type, Str msg);

    // Each calls its delegate, if one is set.
    static void OnInitSDKSuccessful() { Sdk().OnInitSDKSuccessful(); }
    static void OnInitSDKFail() { Sdk().OnInitSDKFail(); }
    static void OnLoginSuccess(Str msg) { Sdk().OnLoginSuccess(msg); }
    static void OnLoginFail() { Sdk().OnLoginFail(); }
    static void OnLoginOut() { Sdk().OnLoginOut(); }
    static void OnSwitchAccount(Str msg) { Sdk().OnSwitchAccount(msg); }
    static void OnPayResult(int code, Str productId, Str orderId) { Sdk().OnPayResult(code, productId, orderId); }
    static void OnRedeemResult(int propNumber, Str propType, Str msg, Str list) {
        Sdk().OnRedeemResult(propNumber, propType, msg, list);
    }
    static void OnResourceResult(Str msg) { Sdk().OnResourceResult(msg); }
    static void OnRewardVideo(Str code) { Sdk().OnRewardVideo(code); }
    static void OnGetGameArchiveSuccessful(Str msg) { Sdk().OnGameArchiveResult(msg); }
    static void OnBlockedWordsResult(bool reqSuccess, bool isContain) {
        Sdk().OnBlockedWordsResult(reqSuccess, isContain);
    }
    // A status of a type above `lastAdType` is dropped.
    static void OnAdStatusResult(const AdParams& status, int lastAdType = AdParams::AD_TYPE_FLOAT_ICON);

    // These two payloads are the iOS side's as well.
    static void ReportPayResult(const Json& answer);
    static AdParams ReadAdStatus(const Json& answer, const char* platform, const char* errorMember);

private:
    static NibSDKInterface& Sdk() { return NibSDKManager::_nibSDKInterface(); }
};

} // namespace NibSDK
