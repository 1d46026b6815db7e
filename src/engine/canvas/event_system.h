#pragma once

#include <string_view>
#include <vector>

#include "engine/canvas/pointer_event.h"
#include "engine/scene/node.h"

namespace engine {

enum class EditKey { Backspace, Submit };

// Turns fingers into the events of pointer_event.h. Positions are screen pixels.
class EventSystem {
public:
    // Fed by the input, between `Frame::Begin` and `Frame::Update`.
    static void Press(int pointerId, Vec2 position);
    static void Move(int pointerId, Vec2 position);
    static void Release(int pointerId, Vec2 position);
    // A release that never clicks.
    static void Cancel(int pointerId);
    // To the nearest scroll handler under the position.
    static void Scroll(Vec2 position, Vec2 notches);

    // The keyboard, for the text field being edited.
    static bool IsEditingText();
    static void TypeText(std::string_view text);
    static void PressKey(EditKey key);

    // The node of the frontmost graphic that takes a touch there.
    static Ref<Node> Raycast(Vec2 position);
    static bool IsOverUI(Vec2 position) { return bool(Raycast(position)); }
    // As of that finger's last event, its release included.
    static bool IsPointerOverUI(int pointerId);
    // The node whose handlers a tap there would reach.
    static Ref<Node> PressTargetAt(Vec2 position) { return PressTargetOf(Raycast(position)); }
    static Ref<Node> PressTargetOf(Ref<Node> touched);

    // How far a finger travels before it drags, in screen pixels.
    static int DragThreshold();
    static void SetDragThreshold(int pixels);
    // While disabled it takes no new press.
    static bool IsEnabled();
    static void SetEnabled(bool enabled);

    // Calls every enabled `Handler` on the node.
    template <class Handler>
    static void Send(Ref<Node> node, void (Handler::*handle)(PointerEvent&), PointerEvent& event);
    // The same on each of the node's ancestors, nearest first.
    template <class Handler>
    static void SendToAncestors(const Node& node, void (Handler::*handle)(PointerEvent&), PointerEvent& event) {
        for (Ref<Node> ancestor = node.Parent(); ancestor; ancestor = ancestor ? ancestor->Parent() : nullptr) {
            Send(ancestor, handle, event);
        }
    }
    // The nearest node, from this one up, with an enabled `Handler`.
    template <class Handler>
    static Ref<Node> FindHandler(Ref<Node> node) {
        for (; node; node = node->Parent()) {
            for (const Component& component : node->Components()) {
                if (Handles<Handler>(component)) return node;
            }
        }
        return {};
    }

private:
    template <class Handler>
    static bool Handles(const Component& component) {
        return component.IsActiveAndEnabled() && dynamic_cast<const Handler*>(&component);
    }
};

template <class Handler>
void EventSystem::Send(Ref<Node> node, void (Handler::*handle)(PointerEvent&), PointerEvent& event) {
    if (!node) return;
    // Gathered first, because a handler may add, disable or destroy components.
    std::vector<Ref<Component>> handlers;
    for (Component& component : node->Components()) {
        if (Handles<Handler>(component)) handlers.push_back(component);
    }
    for (const auto& handler : handlers) {
        if (!handler || !handler->IsActiveAndEnabled()) continue;
        try {
            (dynamic_cast<Handler&>(*handler).*handle)(event);
        } catch (const std::exception& error) {
            LogFailure(handler.Get(), error);
        }
    }
}

} // namespace engine
