#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

// The host that the game runs in, such as an Android activity: its methods are called by name, and it answers with
// messages to named nodes.
class NativeBridge {
public:
    using Value = std::variant<std::monostate, bool, std::int64_t, std::string>;

    // A component that takes the messages addressed to its node.
    class Receiver {
    public:
        virtual ~Receiver() = default;
        virtual void OnNativeMessage(std::string_view method, const std::string& text) = 0;
    };

    virtual ~NativeBridge() = default;
    // Throws when the host has no such method or the call fails.
    virtual Value Call(std::string_view method, const std::vector<Value>& arguments) = 0;

    // Empty where there is no host. An implementation is an `Object`.
    static Ref<NativeBridge> Current();
    static void SetCurrent(Ref<NativeBridge> host);

    // For the host to call between frames. A message that nobody takes is dropped.
    static void Deliver(std::string_view node, std::string_view method, const std::string& text);
};

} // namespace engine
