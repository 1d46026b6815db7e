// How a screen hears of play-data results:
//
//     class OptionPopup : public CommonBehaviour, public IPlayDataCallbackBase {
//         PlayDataCallbacks DeclaredCallbacks() const override {
//             return {LOBBY::CHANGE_LANGUAGE,                                          // to PlayDataResultCallback
//                     {LOBBY::CHANGE_OFFLINE_DATA, &OptionPopup::SetOptionNotiIcon}};  // its values, to this method
//         }
//         void PlayDataResultCallback(PlayDataCode code, PlayDataResult result) override {
//             if (code == LOBBY::CHANGE_LANGUAGE) Refresh();
//         }
//         void OnEnable() override { AddPlayDataBaseCallback(); }
//         void OnDisable() override { RemovePlayDataBaseCallback(); }
//     };
//
// Subscriptions are weak, so a destroyed subscriber need not unsubscribe. A derived class that declares more starts
// from its base's list.
#pragma once

#include <any>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "data/play_data/protocol.h"
#include "engine/base/callback.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"

namespace KVRT {

class IPlayDataCallbackBase;

// One subscription of a class: to a code's result or, given a method, to the values sent under that code.
class PlayDataCallbackAttribute {
public:
    template <std::convertible_to<PlayDataCode> Minor>
    PlayDataCallbackAttribute(Minor code) : _code(code) {}

    // The method is called when it takes no parameters, or exactly the types that were sent. Values that it cannot
    // take are an error: a sender and its hearer that no longer agree would otherwise lose the news without a word.
    template <std::derived_from<IPlayDataCallbackBase> T, class... Params>
    PlayDataCallbackAttribute(PlayDataCode code, void (T::*method)(Params...))
        : _code(code), _method(CallbackKey::Of(method)) {
        _deliver = [method, code](IPlayDataCallbackBase& target, std::span<const std::any> values) {
            if constexpr (sizeof...(Params) == 0) {
                (void)code;
                (static_cast<T&>(target).*method)();
            } else if (sizeof...(Params) != values.size() || !CallIfTypesMatch(static_cast<T&>(target), method, values,
                                                                               std::index_sequence_for<Params...>())) {
                Log::Error("{} cannot take the values sent under {}/{}: {} sent for {} parameters",
                           ShortTypeName(typeid(T)), int(code.Major), code.Minor, values.size(), sizeof...(Params));
            }
        };
    }

    PlayDataCode Code() const { return _code; }
    bool HasMethod() const { return bool(_deliver); }
    void Deliver(IPlayDataCallbackBase& target, std::span<const std::any> values) const { _deliver(target, values); }

    bool operator==(const PlayDataCallbackAttribute& other) const {
        return _code == other._code && _method == other._method;
    }

private:
    template <class T, class... Params, std::size_t... I>
    static bool CallIfTypesMatch(T& target, void (T::*method)(Params...), std::span<const std::any> values,
                                 std::index_sequence<I...>) {
        if (!((values[I].type() == typeid(std::remove_cvref_t<Params>)) && ...)) return false;
        (target.*method)(std::any_cast<const std::remove_cvref_t<Params>&>(values[I])...);
        return true;
    }

    PlayDataCode _code;
    CallbackKey _method;
    std::function<void(IPlayDataCallbackBase&, std::span<const std::any>)> _deliver;
};

using PlayDataCallbacks = std::vector<PlayDataCallbackAttribute>;

// A subscriber. It must also be an `Object`, as every component is.
class IPlayDataCallbackBase {
public:
    virtual PlayDataCallbacks DeclaredCallbacks() const { return {}; }
    // While false, deliveries pass it by.
    virtual bool ValidPlayDataRecvState() const { return true; }
    virtual void PlayDataResultCallback(PlayDataCode code, PlayDataResult result) {}

    // Subscribing twice is the same as once.
    virtual void AddPlayDataBaseCallback();
    virtual void RemovePlayDataBaseCallback();

protected:
    ~IPlayDataCallbackBase() = default;
};

} // namespace KVRT
