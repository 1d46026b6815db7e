#pragma once

#include "core/app/base_manager.h"
#include "engine/platform/device.h"

namespace KVRT {

// Polls the device's reachability every frame. The one instance is `GameManager::NetworkState`.
class NetworkReachabilityState : public BaseManager, public ManagerUpdate {
public:
    void Initialize() { _netWorkStatus = NetworkReachability::NotReachable; }
    void Update() override {
        const auto status = Network::Instance().Reachability();
        if (std::exchange(_netWorkStatus, status) != status) StateChangeCallback(status);
    }

    NetworkReachability State() const { return _netWorkStatus; }
    bool IsOnline() const { return _netWorkStatus != NetworkReachability::NotReachable; }

    Event<NetworkReachability> StateChangeCallback;

private:
    NetworkReachability _netWorkStatus = NetworkReachability::NotReachable;
};

} // namespace KVRT
