#pragma once

#include "core/app/singletons.h"
#include "engine/platform/native_bridge.h"
#include "services/channel/nib_sdk_interface.h"

namespace NibSDK {

// Takes the iOS library's answers, each addressed to a method by name, to the current interface's delegates.
class IosOrrinCallBack : public DontDestroyOnLoadObject<IosOrrinCallBack>, public NativeBridge::Receiver {
public:
    static IosOrrinCallBack& InitCallback() { return InstanceOrCreate("OSEvent"); }

    void OnNativeMessage(std::string_view method, Str text) override;
    bool IsLogin() const { return true; }
};

} // namespace NibSDK
