#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace engine {

class Node;
struct Viewpoint;

// One finger on the UI. Positions are screen pixels.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0};
    Vec2 delta{0}; // since the last event; when a drag begins, since the press
    Vec2 pressPosition{0};
    Ref<Node> hit;          // the graphic under the finger
    Ref<Node> pointerPress; // who took the press
    Ref<Node> pointerDrag;  // who takes the drag
    bool dragging = false;
    Vec2 scroll{0}; // a wheel's turn, in notches; up and to the right are positive
    // A handler of the potential drag may clear this to be dragged from the first pixel.
    bool useDragThreshold = true;

    // The finger's position in a node's space.
    Vec2 PositionIn(const Node& node) const;
    // Makes the finger's release neither an up nor a click. It works on a copy of the event too.
    void DetachPress() const;
};

// An event goes to the nearest node, from the touched graphic up, with an enabled component that handles its kind;
// there every such component gets it.
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};

// Goes to whoever took the press: at the release, or when another node starts dragging.
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

// A press and a release on the same handler.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

// Only a node with an `IDragHandler` is dragged; the other three drag events go to that node.
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEvent& event) = 0;
};

struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEvent& event) = 0;
};

struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& event) = 0;
};

struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEvent& event) = 0;
};

// A mouse wheel turned over the node, by the event's `scroll`.
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEvent& event) = 0;
};

// Lets touches pass through the graphics from its node down.
struct IRaycastFilter {
    virtual ~IRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vec2 screenPosition, const Viewpoint& viewpoint) = 0;
};

} // namespace engine
