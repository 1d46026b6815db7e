#pragma once

#include <type_traits>
#include <typeinfo>

#include "core/namespaces.h"
#include "engine/base/callback.h"
#include "engine/base/log.h"

namespace KVRT {

// Events and callbacks skip dead listeners by themselves.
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

    // Calls only when the arguments are exactly of the parameters' types, as objects too: one of a derived class
    // does not do for a parameter of its base. A wrong count is logged.
    template <class... Args, class... Given>
    static void ValidInvoke(Event<Args...>& event, Given&&... args) {
        if (event.IsEmpty()) return;
        IfExact<Args...>([&event](auto&&... exact) { event(std::forward<decltype(exact)>(exact)...); },
                         std::forward<Given>(args)...);
    }
    template <class R, class... Args, class... Given>
    static void ValidInvoke(const Callback<R(Args...)>& callback, Given&&... args) {
        if (!callback) return;
        IfExact<Args...>([&callback](auto&&... exact) { callback(std::forward<decltype(exact)>(exact)...); },
                         std::forward<Given>(args)...);
    }

private:
    template <class... Params, class Call, class... Given>
    static void IfExact(const Call& call, Given&&... args) {
        if constexpr (sizeof...(Params) != sizeof...(Given)) {
            engine::Log::Error("Parameters Error");
        } else if constexpr ((SameType<std::remove_cvref_t<Params>, std::remove_cvref_t<Given>> && ...)) {
            if ((Exactly<Params>(args) && ...)) call(std::forward<Given>(args)...);
        }
    }

    // The declared types, before the run-time ones are looked at. An absent pointer fits any pointer.
    template <class Param, class Given>
    static constexpr bool SameType =
        std::is_same_v<Param, Given> || (std::is_pointer_v<Param> && std::is_null_pointer_v<Given>);

    template <class Param, class Given>
    static bool Exactly(const Given& given) {
        using P = std::remove_cvref_t<Param>;
        if constexpr (std::is_pointer_v<P> && !std::is_null_pointer_v<Given> &&
                      std::is_polymorphic_v<std::remove_pointer_t<P>>) {
            return !given || typeid(*given) == typeid(std::remove_pointer_t<P>);
        } else if constexpr (std::is_polymorphic_v<P>) {
            return typeid(given) == typeid(P);
        } else {
            return true;
        }
    }
};

} // namespace KVRT
