/*
 * Holds the current host and routes its messages to the Receiver on the node of that name.
 */
#include "engine/platform/native_bridge.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {
Ref<NativeBridge> currentHost;
}

Ref<NativeBridge> NativeBridge::Current() {
    return currentHost;
}

void NativeBridge::SetCurrent(Ref<NativeBridge> host) {
    currentHost = host;
}

void NativeBridge::Deliver(std::string_view node, std::string_view method, const std::string& text) {
    const auto target = Scenes::FindByName(node);
    // Without such a node, or a Receiver on it, the pointer is null and nothing is called.
    if (const auto receiver = target ? target->Get<Receiver>() : nullptr) {
        Guarded(node, [&] { receiver->OnNativeMessage(method, text); });
    }
}

} // namespace engine
