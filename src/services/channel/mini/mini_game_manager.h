#pragma once

#include <memory>

#include "services/channel/nib_sdk_interface.h"

namespace NibSDK {

// Hands every request to an inner interface.
class ForwardingInterface : public NIBSDKInterfaceManager {
public:
#define X(result, name, parameters, arguments) \
    result name parameters override { return _interface->name arguments; }
    NIB_SDK_REQUESTS(X)
    NIB_SDK_MINI_GAME_REQUESTS(X)
#undef X

protected:
    std::unique_ptr<NibSDKInterface> _interface;
};

// The interface of the mini-game channels. Requests go to the platform's adapter, found by its class name, or to the
// desk-test interface when the build has none; analytics and configuration are answered here.
class MiniGameManager : public ForwardingInterface {
public:
    MiniGameManager();

    void ShowBanner(Str msg, Str data) override { _interface->ShowBanner(msg, {}); }
    void UmCustomEvent(Str eventId, Str eventData) override;
    void UmRegisterEvent(Str eventdata) override;
    void setUserProperty(Str param) override;
    void setUserSetOnce(Str param) override;
    void setTrackUserAdd(Str param) override;
    int requestChannelValue() override;
    bool isSingleGame() override;
    bool getCustomSwitch() override;
    std::int64_t getNewTime() override;
};

} // namespace NibSDK
