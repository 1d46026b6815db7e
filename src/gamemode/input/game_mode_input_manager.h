#pragma once

#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "core/app/common_behaviour.h"
#include "engine/input/input.h"
#include "gamemode/input/object_input.h"

namespace engine {
class Camera;
}

namespace KVRT {

// Hands the touches that no UI element takes to the objects of the play field.
class GameModeInputManager : public CommonBehaviour {
public:
    static constexpr const char* kInputLayer = "InputObject";

    enum class InputTyep { None, Down, Up, Move, NotHitMove, PressOutFocus };
    // To the handler registered for the touched node, or to every component on that node that can take the event.
    enum class InputCallbackType { Interface, SendMessage };
    // The finger's id, its phase and its world position.
    using TouchCallback = Action<int, TouchPhase, Vec2>;

    static Ref<GameModeInputManager> Instance() { return _instance; }

    // For each kind of event, the first handler registered for a node stays.
    void AddInputObject(Ref<Node> obj, IObjectInputBase& inputbase);
    void RemoveInputObject(Ref<Node> obj, IObjectInputBase& inputbase);
    void AddTouchCallback(TouchCallback callback) { _touchCallback.Add(std::move(callback)); }
    void RemoveTouchCallback(const TouchCallback& callback) { _touchCallback.Remove(callback); }

    void OnCreate() override;
    void OnFrame() override;

    InputCallbackType _type = InputCallbackType::Interface;
    bool _inputCheckRay = false; // a ray from the camera has a limited reach

private:
    template <class Handler>
    using Registry = std::unordered_map<const Node*, Ref<Handler>>;

    void CheckTouch(const Touch& touch, const Camera& camera);
    Ref<Node> HitTest(Vec2 pos, const Camera& camera) const;
    void Remember(int fingerId, Ref<Node> obj);
    void DeliverToTouched(int fingerId, InputTyep event, Vec2 pos);
    void Deliver(const Node& obj, InputTyep event, Vec2 pos);
    template <class Handler, class... Args>
    void Call(const Node& obj, void (Handler::*handle)(Args...), Args... args);

    static inline Ref<GameModeInputManager> _instance;

    std::map<int, std::vector<Ref<Node>>> _inputDownObjectList; // what each finger has touched since it landed
    std::tuple<Registry<IObjectInputDown>, Registry<IObjectInputUp>, Registry<IObjectInputMove>,
               Registry<IObjectInputNotHitMove>, Registry<IObjectInputPressOutFocus>>
        _registries;
    Event<int, TouchPhase, Vec2> _touchCallback;
    std::uint32_t _hitLayerMask = 0;
};

} // namespace KVRT
