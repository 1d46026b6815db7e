/*
 * Keeps global objects and nodes until Release, and passes client events to the listeners
 * registered for their type.
 */
#include "services/channel/client_events.h"

namespace NibSDK {

void GlobalObjectManager::Retain(Node& node) {
    node.KeepAcrossScenes();
    _nodes.push_back(node);
}

void GlobalObjectManager::Release() {
    // The list is emptied before the loop, so an object retained during a Release call goes into
    // the new list and does not disturb the iteration. The old objects are destroyed after the
    // loop.
    for (const auto& object : std::exchange(_globalObjects, {})) object->Release();
    for (const auto& node : std::exchange(_nodes, {})) {
        if (node) node->Destroy();
    }
}

void EventManager::RegisterClientEventListener(ClientEventType type, Ref<IClientEventListener> listener) {
    auto& listeners = _clientEventListener[type];
    // Listeners that have died read as null and are dropped here, so they do not pile up.
    std::erase(listeners, nullptr);
    if (std::ranges::find(listeners, listener) == listeners.end()) {
        listeners.push_back(listener);
    } else {
        Log::Info("The listener({}) has been registered for Client Event({}).", listener.As<Object>()->Describe(),
                  int(type));
    }
}

void EventManager::UnRegisterClientEventListener(ClientEventType type, Ref<IClientEventListener> listener) {
    std::erase(_clientEventListener[type], listener);
}

void EventManager::DispatchClientEvent(ClientEventType type, const ClientEventParams& param) {
    // A copy, because a listener may unregister during its call.
    const auto listeners = _clientEventListener[type];
    for (auto listener = listeners.rbegin(); listener != listeners.rend(); ++listener) {
        // Checked at each step because an earlier listener's call may have destroyed this one. One
        // that was merely unregistered during the dispatch is still called.
        if (*listener) (*listener)->OnClientEventHandler(type, param);
    }
}

} // namespace NibSDK
