// The channel interfaces that have no channel behind them.
#pragma once

#include "services/channel/nib_sdk_interface.h"

namespace NibSDK {

// What the two share: every advert is ready, a login needs nobody's leave, and most requests are passed over.
class LocalInterface : public NIBSDKInterfaceManager {
public:
    void Login() override;
    void Logout() override;
    void submitExtraData(const NIBUserExtraData& userExtraData) override;

    bool getIntersFlag() override { return true; }
    bool getVideoFlag() override { return true; }
    bool getHiddenVideoFlag() override { return true; }
    bool getBigNativeFlag() override { return true; }
    bool isSupportExit() override { return true; }
    bool isSingleGame() override { return true; }

protected:
    void Unhandled(std::string_view request) override;
};

// A channel without adverts: rewards are granted at once.
class NibSDKInterfaceNoAd : public LocalInterface {
public:
    void ShowReward(Str data) override { OnRewardVideo(kRewardEarned); }
};

// For tests at the desk: logs the requests, and raises client events for the test canvases.
class NibSDKInterfaceDefault : public LocalInterface {
public:
    void Pay(const std::optional<NIBPayParams>& payParams) override;
    void Gift(Str msg) override;
    void ShowReward(Str data) override;
    void ShowHiddenVideo(Str data) override { ShowReward(data); }
    void ShowInters(Str data) override;
    void showBigNative(Str data) override;
    void hideBigNative() override;
    void ShowBanner(Str msg, Str data) override;
    void HideBanner() override;
    void ShowFloatIcon(float posx, float posy, Str data) override;
    void HideFloatIcon() override;
    void ShowNativeLucency(float posx, float posy, Str data) override;
    void HideNativeLucency() override;

private:
    void Unhandled(std::string_view request) override;
};

} // namespace NibSDK
