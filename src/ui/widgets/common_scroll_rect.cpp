/*
 * Passes drags on to listeners, and in the nested variant decides which scroll view gets them. The
 * plain view handles each event itself and then reports it. The nested one chooses between itself
 * and its ancestors when the drag begins, and keeps to that choice until the end.
 */
#include "ui/widgets/common_scroll_rect.h"

#include "engine/canvas/event_system.h"

namespace KVRT::UI {

void CommonScrollRect::OnBeginDrag(PointerEvent& event) {
    ScrollRect::OnBeginDrag(event);
    _onBeginDragCallback.Execute();
    _onBeginDragAction(event);
}

void CommonScrollRect::OnDrag(PointerEvent& event) {
    ScrollRect::OnDrag(event);
    _onDragCallback.Execute();
    _onDragAction(event);
}

void CommonScrollRect::OnEndDrag(PointerEvent& event) {
    ScrollRect::OnEndDrag(event);
    _onEndDragCallback.Execute();
    _onEndDragAction(event);
}

void CommonScrollRectEx::OnInitializePotentialDrag(PointerEvent& event) {
    // Both sides are prepared, since the direction of the drag is not known yet.
    EventSystem::SendToAncestors(GetNode(), &IInitializePotentialDragHandler::OnInitializePotentialDrag, event);
    ScrollRect::OnInitializePotentialDrag(event);
}

void CommonScrollRectEx::OnBeginDrag(PointerEvent& event) {
    const Vec2 travel = glm::abs(event.delta);
    // For a view that scrolls only vertically, a delta of (8, 3) goes to the ancestors and (3, 8)
    // stays here. An exact diagonal, such as (5, 5), also stays.
    routeToParent = (travel.x > travel.y && !horizontal) || (travel.x < travel.y && !vertical);
    if (routeToParent) {
        EventSystem::SendToAncestors(GetNode(), &IBeginDragHandler::OnBeginDrag, event);
    } else {
        ScrollRect::OnBeginDrag(event);
    }
    // Raised on either route, so listeners also hear of drags that this view did not scroll for.
    _onBeginDragAction(event);
}

void CommonScrollRectEx::OnDrag(PointerEvent& event) {
    if (routeToParent) {
        EventSystem::SendToAncestors(GetNode(), &IDragHandler::OnDrag, event);
    } else {
        ScrollRect::OnDrag(event);
    }
    _onDragAction(event);
}

void CommonScrollRectEx::OnEndDrag(PointerEvent& event) {
    // Resets the route before the event is sent, so the next drag starts undecided.
    if (std::exchange(routeToParent, false)) {
        EventSystem::SendToAncestors(GetNode(), &IEndDragHandler::OnEndDrag, event);
    } else {
        ScrollRect::OnEndDrag(event);
    }
    _onEndDragAction(event);
}

} // namespace KVRT::UI
