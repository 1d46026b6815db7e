#pragma once

#include "core/namespaces.h"
#include "engine/base/callback.h"

namespace KVRT {

// Events and callbacks skip dead listeners by themselves, and arguments that do not fit fail to compile.
class DelegateExtension {
public:
    template <class... Args>
    static bool IsValid(const Event<Args...>& event) {
        return !event.IsEmpty();
    }
    template <class Signature>
    static bool IsValid(const Callback<Signature>& callback) {
        return bool(callback);
    }

    template <class Delegate, class... Given>
    static void ValidInvoke(Delegate&& delegate, Given&&... args) {
        delegate(std::forward<Given>(args)...);
    }
};

} // namespace KVRT
