// Callbacks that cannot outlive their owner:
//
//     Bind(this, &Popup::Close)                              a method
//     Bind(this, &Popup::Select, tab)                        with leading arguments fixed
//     Bind(this, [gold](Popup& self) { self.Show(gold); })   a lambda that is handed its owner
//     [gold] { Grant(gold); }                                no owner: always runs; captures only values and Refs
//
// A bound function may leave off all the call's arguments. Never capture `this`: nothing would notice the owner's
// death, and a clone would go on calling the original.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

// What makes two callbacks of one owner the same: a function's address, or else a number that only copies share.
struct CallbackKey {
    std::array<std::uintptr_t, 3> words{};

    template <class F>
    static CallbackKey Of(const F& function) {
        if constexpr (std::is_member_function_pointer_v<F> || std::is_pointer_v<F>) {
            CallbackKey key;
            std::memcpy(key.words.data(), &function, sizeof function);
            return key;
        } else {
            return {{0, 0, ++lastSerial}};
        }
    }
    bool operator==(const CallbackKey&) const = default;

    static inline std::uintptr_t lastSerial = 0;
};

// While one lives, a callback that is called is only noted, not run: a tool can ask what a touch would set off and
// leave the game as it was.
class CallProbe {
public:
    struct Call {
        Handle owner;
        CallbackKey key;
        const std::type_info* function;
    };

    CallProbe() : _outer(std::exchange(_active, this)) {}
    CallProbe(const CallProbe&) = delete;
    ~CallProbe() { _active = _outer; }
    const std::vector<Call>& Calls() const { return _calls; }

    static bool IsListening() { return _active != nullptr; }
    static void Note(Call call) { _active->_calls.push_back(std::move(call)); }

private:
    static inline CallProbe* _active = nullptr;
    CallProbe* _outer;
    std::vector<Call> _calls;
};

// The object whose OnCreate runs now. A copy of that object adds its listeners again in its own OnCreate, so a copied
// event leaves out those that it added there.
class Creating {
public:
    explicit Creating(const Object& object) : _outer(std::exchange(current, object.GetHandle())) {}
    Creating(const Creating&) = delete;
    ~Creating() { current = _outer; }

    static inline Handle current;

private:
    Handle _outer;
};

// The result of `Bind`; converts to any `Callback` that it fits.
template <class T, class F>
struct Bound {
    Ref<T> owner;
    F function;
};

template <class Owner, class F, class... Fixed>
auto Bind(Owner&& owner, F function, Fixed... fixed) {
    const Ref target = owner;
    using T = std::remove_pointer_t<decltype(target.Get())>;
    if constexpr (sizeof...(Fixed) == 0) {
        return Bound<T, F>{target, std::move(function)};
    } else {
        auto call = [ function, fixed... ]<class... Rest>
            requires std::invocable<F, T&, const Fixed&..., Rest...>(T & self, Rest && ... rest)
        {
            return std::invoke(function, self, fixed..., std::forward<Rest>(rest)...);
        };
        return Bound<T, decltype(call)>{target, std::move(call)};
    }
}

template <class Signature>
class Callback;

template <class R, class... Args>
class Callback<R(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
        requires(!std::same_as<F, Callback> && std::is_invocable_r_v<R, F&, Args...>)
    Callback(F function) : _key(CallbackKey::Of(function)) {
        _body = std::make_shared<Body>([function = std::move(function)](Object*, Args... args) mutable {
            return static_cast<R>(std::invoke(function, std::forward<Args>(args)...));
        });
    }

    template <class T, class F>
    Callback(Bound<T, F> bound) : _owner(bound.owner.GetHandle()), _key(CallbackKey::Of(bound.function)) {
        if (!bound.owner) return;
        _body = std::make_shared<Body>([function = std::move(bound.function)](Object* owner, Args... args) mutable {
            T& self = dynamic_cast<T&>(*owner);
            if constexpr (std::invocable<F&, T&, Args...>) {
                return static_cast<R>(std::invoke(function, self, std::forward<Args>(args)...));
            } else {
                return static_cast<R>(std::invoke(function, self));
            }
        });
    }

    // A clone gets captures of its own, so that the Refs among them follow it.
    Callback(const Callback& other)
        : _owner(other._owner),
          _key(other._key),
          _body(Handle::IsCloning() && other._body ? std::make_shared<Body>(*other._body) : other._body) {}
    Callback(Callback&&) noexcept = default;
    Callback& operator=(const Callback&) = default;
    Callback& operator=(Callback&&) noexcept = default;

    // Set, and its owner, if any, still alive.
    explicit operator bool() const { return _body && (!_owner.IsSet() || _owner.Get()); }

    // An empty callback does nothing and answers `R()`. One may be replaced or dropped while it runs.
    R operator()(Args... args) const {
        if (!*this) return R();
        if (CallProbe::IsListening()) {
            CallProbe::Note({_owner, _key, &_body->target_type()});
            return R();
        }
        const auto body = _body;
        return (*body)(_owner.Get(), std::forward<Args>(args)...);
    }

    Object* Owner() const { return _owner.Get(); }

    friend bool operator==(const Callback& a, const Callback& b) {
        return a && b ? a._owner == b._owner && a._key == b._key : !a && !b;
    }

private:
    using Body = std::function<R(Object*, Args...)>;

    Handle _owner;
    CallbackKey _key;
    std::shared_ptr<Body> _body;
};

template <class... Args>
using Action = Callback<void(Args...)>;

// Logs an exception that came out of code belonging to `owner`, which may be null.
void LogFailure(const Object* owner, const std::exception& error);

// Calls `action`; an exception is logged under its owner's name and goes no further.
template <class... Args, class... Given>
void CallGuarded(const Action<Args...>& action, Given&&... args) {
    const Ref<Object> owner = action.Owner();
    try {
        action(std::forward<Given>(args)...);
    } catch (const std::exception& error) {
        LogFailure(owner.Get(), error);
    }
}

// Listeners, called in the order added. A listener may add, remove or raise again; one that throws is logged.
template <class... Args>
class Event {
public:
    // Adding the same listener twice keeps one.
    void Add(Action<Args...> listener) {
        if (_raising == 0) std::erase_if(_listeners, [](const auto& old) { return !old.action; });
        const auto same = [&listener](const Listener& old) { return old.action == listener; };
        if (listener && std::none_of(_listeners.begin(), _listeners.end(), same)) {
            _listeners.push_back({std::move(listener), Creating::current});
        }
    }
    void Remove(const Action<Args...>& listener) {
        for (auto& entry : _listeners) {
            if (entry.action == listener) entry.action = nullptr;
        }
    }
    void Clear() {
        for (auto& entry : _listeners) entry.action = nullptr;
    }
    bool IsEmpty() const {
        return std::none_of(_listeners.begin(), _listeners.end(), [](const auto& entry) { return bool(entry.action); });
    }

    void operator()(Args... args) {
        ++_raising;
        for (size_t i = 0, count = _listeners.size(); i < count; ++i) CallGuarded(_listeners[i].action, args...);
        --_raising;
    }

    Event() = default;
    Event(const Event& other) {
        for (const Listener& entry : other._listeners) {
            if (!entry.addedIn.IsBeingCloned()) _listeners.push_back(entry);
        }
    }
    Event& operator=(const Event&) = delete;

private:
    struct Listener {
        Action<Args...> action;
        Handle addedIn; // the object whose OnCreate added it, if any
    };

    std::vector<Listener> _listeners;
    int _raising = 0;
};

} // namespace engine
