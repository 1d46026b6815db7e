/*
 * Implements a channel by turning each request into a numeric code with one text, sent to the
 * activity held in jo. The call itself brings back no result for such a request; the answer comes
 * as a separate message, which NibSDKCallback routes to a delegate. Flags and values are instead
 * asked for with Query, which waits for the activity's return value.
 */
#pragma once

#include "engine/platform/native_bridge.h"
#include "services/channel/channel_codes.h"
#include "services/channel/nib_sdk_interface.h"

namespace NibSDK {

// Speaks to the channel's Android side: requests as coded messages, which `NibSDKCallback` hears the answers to, and
// queries as methods of the activity. A call that fails is logged, and a query then answers false, 0 or nothing.
class NibSDKInterfaceAndroid : public NIBSDKInterfaceManager {
public:
    // Throws when there is no activity.
    NibSDKInterfaceAndroid();

    // Whether the activity took it.
    bool SendMessageToAndroid(SendAndroid type, Str msg = {});

    void Login() override { Send(Code::Login); }
    // Codes do not always share the method's name: this one is onLogout, SetPropDeliveredComplete
    // sends payOK and Openforum sends OpenMoment.
    void Logout() override { Send(Code::onLogout); }
    void switchAccount() override { Send(Code::switchAccount); }
    void submitExtraData(const NIBUserExtraData& userExtraData) override;
    void Exit() override { Send(Code::Exit); }
    void Pay(const std::optional<NIBPayParams>& payParams) override;
    void SetPropDeliveredComplete(Str orderId) override { Send(Code::payOK, orderId); }
    void Gift(Str msg) override { Send(Code::Gift, msg); }

    void ShowSplash(Str data) override { Send(Code::ShowSplash, data); }
    void ShowBanner(Str msg, Str data) override;
    void HideBanner() override { Send(Code::HideBanner); }
    void ShowInters(Str data) override { Send(Code::ShowInter, data); }
    // Uses SendVideo, not Send, so that a lost request still reports kRewardMissed to
    // OnRewardVideo.
    void ShowReward(Str data) override { SendVideo(Code::ShowRewardedVideo, data); }
    void ShowHiddenVideo(Str data) override { SendVideo(Code::showHiddenVideo, data); }
    void showBigNative(Str data) override { Send(Code::showBigNative, data); }
    void hideBigNative() override { Send(Code::hideBigNative); }
    // A message carries a single text, so the position and the data are packed into one JSON
    // object.
    void ShowFloatIcon(float x, float y, Str data) override { SendPlaced(Code::ShowFloatIcon, x, y, data); }
    void HideFloatIcon() override { Send(Code::HideFloatIcon); }
    void ShowNativeLucency(float x, float y, Str data) override { SendPlaced(Code::ShowNativeLucency, x, y, data); }
    void HideNativeLucency() override { Send(Code::HideNativeLucency); }

    // Numbers travel as decimal text for the same reason: 3 is sent as "3".
    void CentermutualPush(int valueType) override { Send(Code::SelectmutualPush, std::to_string(valueType)); }
    void CrossPushAction(int type) override { Send(Code::SelectCrossPush, std::to_string(type)); }
    // Version "2" with data "a_b" is sent as "2_a_b". Nothing is escaped, so the first underscore
    // marks the boundary only if the version holds none.
    void setGameArchive(Str version, Str data) override { Send(Code::setGameArchive, version + "_" + data); }
    void getGameArchive(Str version) override { Send(Code::getGameArchive, version); }
    void ClearGameArchive(Str version) override { Send(Code::ClearGameArchive, version); }
    void UmCustomEvent(Str eventId, Str eventData) override;
    void UmRegisterEvent(Str eventdata) override { Send(Code::UmRegisterEvent, eventdata); }
    void setUserProperty(Str param) override { Send(Code::setUserProperty, param); }
    void setUserSetOnce(Str param) override { Send(Code::setUserSetOnce, param); }
    void setTrackUserAdd(Str param) override { Send(Code::setTrackUserAdd, param); }
    void showProtocol() override { Send(Code::showProtocol); }
    void showUserAgreement() override { Send(Code::showUserAgreement); }
    void getGameObbRes(Str version) override { Send(Code::getGameObbRes, version); }
    void getBlockedWords(Str words) override { Send(Code::getBlockedWords, words); }
    void Openforum() override { Send(Code::OpenMoment); }
    void OpenMoreGame() override { Send(Code::OpenMoreGame); }
    void setVibrator(std::int64_t vibratorTime) override { Send(Code::setVibrator, std::to_string(vibratorTime)); }
    void updateApk() override { Send(Code::updateApk); }
    void callSpecialFinc(Str funname, const std::optional<std::string>& json) override;

    // The method is found by its name at run time. A misspelt name still compiles, and the failed
    // call then reads as false, just like a real "no".
    bool getIntersFlag() override { return Query<bool>("getIntersFlag"); }
    bool getVideoFlag() override { return Query<bool>("getVideoFlag"); }
    bool getHiddenVideoFlag() override { return Query<bool>("getHiddenVideoFlag"); }
    bool getBigNativeFlag() override { return Query<bool>("getBigNativeFlag"); }
    bool getFloatIconFlag() override { return Query<bool>("getFloatIconFlag"); }
    bool getNativeLucencyFlag() override { return Query<bool>("getNativeLucencyFlag"); }
    bool isSupportExit() override { return Query<bool>("isSupportExit"); }
    bool isSingleGame() override { return Query<bool>("isSingleGame"); }
    bool getCustomSwitch() override { return Query<bool>("getCustomSwitch"); }
    // Query matches the held type exactly, so the number is asked for as std::int64_t and then
    // narrowed to int.
    int requestChannelValue() override { return int(Query<std::int64_t>("requestChannelValue")); }
    std::string requestDeviceID() override { return Query<std::string>("requestDeviceID"); }
    std::int64_t getNewTime() override { return Query<std::int64_t>("getNewTime"); }

private:
    using Code = SendAndroid;

    std::optional<NativeBridge::Value> SDKCall(std::string_view method,
                                               const std::vector<NativeBridge::Value>& arguments);
    template <class T>
    T Query(std::string_view method) {
        const auto answer = SDKCall(method, {});
        // Nothing is converted: a bool query that is answered with the integer 1 returns false, as
        // if the call had failed.
        return answer && std::holds_alternative<T>(*answer) ? std::get<T>(*answer) : T();
    }
    // Discards whether the message was taken, for requests that have no fallback when it is lost.
    void Send(Code code, Str msg = {}) { SendMessageToAndroid(code, msg); }
    void SendVideo(Code code, Str data);
    void SendPlaced(Code code, float x, float y, Str data);

    // Set once by the constructor, which throws if it is null, so the calls use it untested.
    Ref<NativeBridge> jo;
};

} // namespace NibSDK
