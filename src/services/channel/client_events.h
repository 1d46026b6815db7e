// The SDK's own event bus, and the registry of global objects that it stands on.
#pragma once

#include <map>
#include <memory>
#include <variant>
#include <vector>

#include "core/app/singletons.h"
#include "services/namespaces.h"

namespace NibSDK {

class IGlobalObject {
public:
    virtual ~IGlobalObject() = default;
    virtual void Active() = 0;
    virtual void Release() = 0;
};

class GlobalObjectManager {
public:
    static void Retain(std::unique_ptr<IGlobalObject> object) { _globalObjects.push_back(std::move(object)); }
    // Keeps the node across scenes.
    static void Retain(Node& node);
    // Releases and destroys all that was retained.
    static void Release();
    static void ResourcesCleanUp() {}

private:
    static inline std::vector<std::unique_ptr<IGlobalObject>> _globalObjects;
    static inline std::vector<Ref<Node>> _nodes;
};

// Made on first use; lasts until `GlobalObjectManager::Release`.
template <class T>
class GlobalObject : public IGlobalObject {
public:
    static T& Instance() {
        if (!_instance) {
            auto object = std::make_unique<T>();
            _instance = object.get();
            _instance->Init();
            GlobalObjectManager::Retain(std::move(object));
        }
        return *_instance;
    }

    void Active() override {}
    void Release() override { _instance = nullptr; }
    virtual void Init() {}

private:
    static inline T* _instance = nullptr;
};

class Helper : public DontDestroyOnLoadObject<Helper> {
public:
    void Init() {}
};

// clang-format off
enum class ClientEventType {
    HiddenIcon, OpenIcon, OpenSettingPanel, OpenRewardVideo, OpenInters, OpenBigNative, OpenBanner, HiddenBanner,
    SelectNoVideo, SelectVideo, HidenBigNative, ShowPagePanel, ShowNativeLucency, HideNativeLucency, QRcode,
};
// clang-format on

using ClientEventParams = std::vector<std::variant<int, float>>;

// Implemented by an `Object`. One that dies is no longer registered.
class IClientEventListener {
public:
    virtual ~IClientEventListener() = default;
    virtual void OnClientEventHandler(ClientEventType type, const ClientEventParams& param) = 0;
};

class EventManager : public GlobalObject<EventManager> {
public:
    void RegisterClientEventListener(ClientEventType type, Ref<IClientEventListener> listener);
    void UnRegisterClientEventListener(ClientEventType type, Ref<IClientEventListener> listener);
    // To the listener registered last, first.
    void DispatchClientEvent(ClientEventType type, const ClientEventParams& param = {});

private:
    std::map<ClientEventType, std::vector<Ref<IClientEventListener>>> _clientEventListener;
};

} // namespace NibSDK
