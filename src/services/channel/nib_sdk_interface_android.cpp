/*
 * Builds the JSON for requests that carry more than one plain text, and makes the guarded calls on
 * the activity. Both messages and queries end in SDKCall, where an empty optional stands for a
 * failed call.
 */
#include "services/channel/nib_sdk_interface_android.h"

#include "engine/base/json_record.h"
#include "engine/base/log.h"
#include "services/channel/channel_json.h"

namespace NibSDK {

NibSDKInterfaceAndroid::NibSDKInterfaceAndroid() : jo(NativeBridge::Current()) {
    // Failing here spares the other methods a test of jo.
    if (!jo) throw std::runtime_error("There is no Android activity");
}

std::optional<NativeBridge::Value> NibSDKInterfaceAndroid::SDKCall(std::string_view method,
                                                                   const std::vector<NativeBridge::Value>& arguments) {
    // Stays empty if Call throws, which is how SendMessageToAndroid tells a lost request from one
    // that was taken.
    std::optional<NativeBridge::Value> answer;
    Guarded(method, [&] { answer = jo->Call(method, arguments); });
    return answer;
}

bool NibSDKInterfaceAndroid::SendMessageToAndroid(SendAndroid type, Str msg) {
    return SDKCall(kAndroidRequestMethod, {std::int64_t(type), msg}).has_value();
}

void NibSDKInterfaceAndroid::SendVideo(Code code, Str data) {
    // The game stands still until it hears how the video ended, and a request that was lost gets no answer.
    if (!SendMessageToAndroid(code, data)) OnRewardVideo(kRewardMissed);
}

void NibSDKInterfaceAndroid::SendPlaced(Code code, float x, float y, Str data) {
    Send(code, Dump({{"PosX", x}, {"PosY", y}, {"data", data}}));
}

void NibSDKInterfaceAndroid::submitExtraData(const NIBUserExtraData& userExtraData) {
    Send(Code::submitExtraData, Dump(ToJson(userExtraData)));
}

void NibSDKInterfaceAndroid::Pay(const std::optional<NIBPayParams>& payParams) {
    // The check is false for an absent value, so the dereference is reached only when there is
    // one.
    if (checkPayParams(payParams)) Send(Code::Pay, Dump(ToJson(*payParams)));
}

void NibSDKInterfaceAndroid::ShowBanner(Str msg, Str data) {
    Send(Code::ShowBanner, Dump({{"postion", msg}, {"data", data}})); // so spelled on the wire
}

void NibSDKInterfaceAndroid::UmCustomEvent(Str eventId, Str eventData) {
    Json event{{"eventId", eventId}};
    // Parsed so that it nests as JSON, not as a quoted string. The text must be valid JSON, since
    // parse throws before anything is sent.
    if (!eventData.empty()) event["data"] = Json::parse(eventData);
    Send(Code::UmCustomEvent, Dump(event));
}

void NibSDKInterfaceAndroid::callSpecialFinc(Str funname, const std::optional<std::string>& json) {
    Json call{{"funname", funname}};
    // Unlike the event data above, this stays a string even when it holds JSON.
    if (json) call["data"] = *json;
    Send(Code::callSpecialFinc, Dump(call));
}

} // namespace NibSDK
