#pragma once

#include "core/app/singletons.h"
#include "engine/platform/native_bridge.h"
#include "services/channel/channel_codes.h"
#include "services/channel/channel_json.h"
#include "services/channel/nib_sdk_interface.h"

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

    // These two payloads are the iOS side's as well. A status of a type above `lastAdType` is dropped.
    static void ReportPayResult(const Json& answer);
    static void ReportAdStatus(const Json& answer, const char* platform, const char* errorMember, int lastAdType);
};

} // namespace NibSDK
