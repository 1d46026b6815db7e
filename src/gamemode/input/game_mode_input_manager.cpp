/*
 * Turns the touches of each frame into events for nodes on the play field. A touch that is not
 * over UI goes to the touch callbacks first, and is then tested against the colliders of one
 * layer. Events reach their handlers through registries keyed by node, or through the components
 * of the node. The nodes a finger has hit are remembered until it lifts, and that list decides who
 * hears of the lift and of a finger that is over nothing.
 */
#include "gamemode/input/game_mode_input_manager.h"

#include "core/view/camera_manager.h"
#include "engine/canvas/event_system.h"
#include "engine/input/box_collider.h"

namespace KVRT {
namespace {

constexpr float kRayLength = 100;
// A resting finger collects every tile that passes under it.
constexpr size_t kTouchedCapacity = 32;

template <class Handler>
void Register(std::unordered_map<const Node*, Ref<Handler>>& registry, const Node& obj, IObjectInputBase& inputbase) {
    auto* handler = dynamic_cast<Handler*>(&inputbase);
    // Looking up a node that is not there inserts an empty entry, which is then filled; a filled
    // entry is kept.
    if (handler && !registry[&obj]) registry[&obj] = handler;
}

template <class Handler>
void Unregister(std::unordered_map<const Node*, Ref<Handler>>& registry, const Node& obj, IObjectInputBase& inputbase) {
    if (dynamic_cast<Handler*>(&inputbase)) registry.erase(&obj);
}

} // namespace

void GameModeInputManager::OnCreate() {
    if (_instance && _instance.Get() != this) return GetNode().DestroyNow();
    _instance = this;
    // `%` binds tighter than `<<`, so the shift stays below the 32 bits of the mask: layer 5 would
    // give 32.
    _hitLayerMask = 1u << LayerIndex(kInputLayer) % 32;
}

void GameModeInputManager::AddInputObject(Ref<Node> obj, IObjectInputBase& inputbase) {
    // The object is offered to every registry and enters those whose interface it implements, so
    // one call can register it for several events.
    if (obj) std::apply([&](auto&... registry) { (Register(registry, *obj, inputbase), ...); }, _registries);
}

void GameModeInputManager::RemoveInputObject(Ref<Node> obj, IObjectInputBase& inputbase) {
    if (obj) std::apply([&](auto&... registry) { (Unregister(registry, *obj, inputbase), ...); }, _registries);
}

void GameModeInputManager::OnFrame() {
    const auto cameras = CameraManager::Instance();
    const Ref<Camera> camera = cameras ? cameras->GetCamera(UICameraType::DefaultCamera) : nullptr;
    if (!camera) return;
    for (const Touch& touch : Input::Touches()) {
        if (!EventSystem::IsPointerOverUI(touch.fingerId)) CheckTouch(touch, *camera);
    }
}

void GameModeInputManager::CheckTouch(const Touch& touch, const Camera& camera) {
    const Vec2 pos = camera.ScreenToWorld(touch.position);
    // The callbacks hear of the touch before the hit test, so they also get touches that hit no
    // node.
    _touchCallback(touch.fingerId, touch.phase, pos);

    const bool began = touch.phase == TouchPhase::Began;
    if (touch.IsOver()) {
        // Everything the finger has touched hears of the lift, even if the finger has moved on.
        // The list is cleared only afterwards, and has to be, or a later touch with the same id
        // would inherit these nodes.
        DeliverToTouched(touch.fingerId, InputTyep::Up, pos);
        _inputDownObjectList[touch.fingerId].clear();
    } else if (const Ref<Node> hit = HitTest(pos, camera)) {
        Remember(touch.fingerId, hit);
        // A finger that slides from one node to another sends `Move` to the new one and nothing to
        // the old one. A finger that landed on nothing can thus send `Move` to a node that got no
        // `Down`.
        Deliver(*hit, began ? InputTyep::Down : InputTyep::Move, pos);
    } else if (!began) {
        DeliverToTouched(touch.fingerId, InputTyep::NotHitMove, pos);
        DeliverToTouched(touch.fingerId, InputTyep::PressOutFocus, pos);
    }
}

Ref<Node> GameModeInputManager::HitTest(Vec2 pos, const Camera& camera) const {
    const Ref<BoxCollider> box = BoxCollider::OverlapPoint(pos, _hitLayerMask);
    if (!box) return {};
    if (_inputCheckRay && box->GetNode().Position().z - camera.GetNode().Position().z > kRayLength) return {};
    return box->GetNode();
}

void GameModeInputManager::Remember(int fingerId, Ref<Node> obj) {
    auto& touched = _inputDownObjectList[fingerId];
    touched.reserve(kTouchedCapacity);
    // Each node is listed once per finger, so it gets a single `Up` however often the finger
    // returns to it.
    if (std::ranges::find(touched, obj) == touched.end()) touched.push_back(obj);
}

void GameModeInputManager::DeliverToTouched(int fingerId, InputTyep event, Vec2 pos) {
    const auto touched = _inputDownObjectList.find(fingerId);
    if (touched == _inputDownObjectList.end()) return;
    for (const Ref<Node>& obj : touched->second) {
        if (obj) Deliver(*obj, event, pos);
    }
}

// The handler's type is deduced from the member pointer and selects the registry at compile time,
// so each handler type may appear only once in `_registries`.
template <class Handler, class... Args>
void GameModeInputManager::Call(const Node& obj, void (Handler::*handle)(Args...), Args... args) {
    if (_type == InputCallbackType::SendMessage) {
        for (Component& component : obj.Components()) {
            if (auto* handler = dynamic_cast<Handler*>(&component)) (handler->*handle)(args...);
        }
        return;
    }
    const auto& registry = std::get<Registry<Handler>>(_registries);
    const auto entry = registry.find(&obj);
    if (entry != registry.end() && entry->second) (*entry->second.*handle)(args...);
}

void GameModeInputManager::Deliver(const Node& obj, InputTyep event, Vec2 pos) {
    switch (event) {
        case InputTyep::None: return;
        case InputTyep::Down: return Call(obj, &IObjectInputDown::InputDown, pos);
        case InputTyep::Up: return Call(obj, &IObjectInputUp::InputUp);
        case InputTyep::Move: return Call(obj, &IObjectInputMove::InputMove, pos);
        case InputTyep::NotHitMove: return Call(obj, &IObjectInputNotHitMove::InputNotHitMove, pos);
        case InputTyep::PressOutFocus: return Call(obj, &IObjectInputPressOutFocus::InputPressOutFocus);
    }
}

} // namespace KVRT
