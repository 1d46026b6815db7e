#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "engine/base/object.h"

namespace engine {

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

// A weak reference: empty once its target is destroyed. Using an empty one throws, and the frame loop logs that.
// `T` is an `Object`, or an interface that the target implements. It may be incomplete where a Ref is only declared.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) _handle = AsObject(*target).GetHandle();
    }
    template <std::derived_from<T> U>
    Ref(U& target) : Ref(static_cast<T*>(&target)) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _handle(other.GetHandle()) {}

    // The target, or null. Good until the frame's end; never store it.
    T* Get() const {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(_handle.Get());
        } else {
            return dynamic_cast<T*>(_handle.Get());
        }
    }
    T& operator*() const {
        T* target = Get();
        if (!target) ThrowEmptyRef(typeid(T));
        return *target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return _handle.Get() != nullptr; }

    // The same target as a `U`; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(_handle.Get());
    }

    const Handle& GetHandle() const { return _handle; }

    // Two empty references are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a._handle.Get() == b._handle.Get(); }

private:
    static const Object& AsObject(const T& target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return target;
        } else {
            return dynamic_cast<const Object&>(target);
        }
    }

    Handle _handle;
};

template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

} // namespace engine
