/*
 * Keeps a slot for each finger and turns raw presses, moves and releases into handler calls on
 * nodes. Press finds what lies under the finger and settles its press, drag and click targets;
 * Move starts a drag once the finger has gone far enough, then feeds it. Release and Cancel both
 * end in Lift, which sends the up, perhaps a click, and last the end of a drag. The slot outlives
 * the touch, so its last hit can still be asked for.
 */
#include "engine/canvas/event_system.h"

#include <array>
#include <utility>

#include "engine/canvas/graphic.h"
#include "engine/canvas/stage.h"
#include "engine/canvas/text_field.h"
#include "engine/render/camera.h"

namespace engine {

namespace {

struct Pointer {
    PointerEvent event;
    Ref<Node> clickTarget;
    Vec2 pressedSpot{0}; // where the finger touched the click target, in the target's own space
    // `used` stays set after the finger lifts and `down` does not, which tells a free slot, a
    // lifted finger and a touching one apart.
    bool used = false, down = false, overUI = false;
};

// A fixed table, so that an event stays where it is while its handlers run.
std::array<Pointer, 16> pointers;
int dragThreshold = 10;
bool takesPresses = true;

Pointer* Find(int pointerId) {
    for (Pointer& pointer : pointers) {
        if (pointer.used && pointer.event.pointerId == pointerId) return &pointer;
    }
    return nullptr;
}

Pointer* FindDown(int pointerId) {
    Pointer* pointer = Find(pointerId);
    return pointer && pointer->down ? pointer : nullptr;
}

// The finger's own slot, else a new one, else that of a finger that has lifted.
Pointer* Claim(int pointerId) {
    if (Pointer* pointer = Find(pointerId)) return pointer;
    Pointer* lifted = nullptr;
    for (Pointer& pointer : pointers) {
        if (!pointer.used) return &pointer;
        if (!pointer.down) lifted = &pointer;
    }
    // Null when sixteen fingers are down; Press then ignores the new one.
    return lifted;
}

void Locate(Pointer& pointer, Vec2 position, bool lifting = false) {
    pointer.event.delta = position - pointer.event.position;
    pointer.event.position = position;
    // A drag owns its finger until it lifts: what lies under it on the way concerns no one, and looking means
    // gathering the whole stage, at every step of a scrolled list.
    if (pointer.event.dragging && !lifting) return;
    // While a drag runs the hit stays as it was when the drag began, so a lifting finger has to
    // look again.
    pointer.event.hit = EventSystem::Raycast(position);
    pointer.overUI = bool(pointer.event.hit);
}

// The target is cleared after the up, so Lift sends no second one where BeginDrag has already let
// go.
void LetGo(Pointer& pointer) {
    EventSystem::Send(pointer.event.pointerPress, &IPointerUpHandler::OnPointerUp, pointer.event);
    pointer.event.pointerPress = nullptr;
}

void BeginDrag(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    event.dragging = true;
    // The whole way so far tells the direction better than its last step.
    const Vec2 step = std::exchange(event.delta, event.position - event.pressPosition);
    EventSystem::Send(event.pointerDrag, &IBeginDragHandler::OnBeginDrag, event);
    // OnDrag follows at once and must get only the last step. Pressed at 0 and moved to 8, then
    // 12, with a threshold of 10: OnBeginDrag sees a delta of 12, OnDrag one of 4.
    event.delta = step;
    // When another node takes the drag, as a list does around a button, the pressed node is let go
    // and can no longer be clicked. A node that takes both keeps its press.
    if (event.pointerPress != event.pointerDrag) {
        LetGo(pointer);
        pointer.clickTarget = nullptr;
    }
}

void Lift(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    // Cleared before any handler runs, so one that calls Cancel for this finger finds nothing to
    // lift.
    pointer.down = false;
    LetGo(pointer);
    const Ref<Node> under = EventSystem::FindHandler<IPointerClickHandler>(event.hit);
    // A finger that stayed where it pressed taps what it pressed, even when that has moved away beneath it since, as
    // a popup that is still opening does, and whatever of that popup slid under the finger meanwhile; but not when
    // something has come over the spot it pressed.
    const bool stayed = !event.dragging && glm::distance(event.position, event.pressPosition) < dragThreshold;
    const auto stillThere = [&] {
        const Viewpoint view = Viewpoint::Current();
        // The spot was kept in the target's own space, so this is where that part of the target is
        // on the screen now.
        const Vec2 spot = view.WorldToScreen(pointer.clickTarget->ToWorld(pointer.pressedSpot));
        return EventSystem::FindHandler<IPointerClickHandler>(EventSystem::Raycast(spot)) == pointer.clickTarget;
    };
    if (pointer.clickTarget &&
        (pointer.clickTarget == under || (stayed && pointer.clickTarget->IsActive() && (!under || stillThere())))) {
        EventSystem::Send(pointer.clickTarget, &IPointerClickHandler::OnPointerClick, event);
    }
    if (event.dragging) EventSystem::Send(event.pointerDrag, &IEndDragHandler::OnEndDrag, event);
}

// Asks the enabled filters on the node and all its ancestors. One refusal is enough, and a filter
// that throws counts as refusing; Raycast then goes on to what lies behind.
bool PassesFilters(Node& touched, Vec2 position, const Viewpoint& view) {
    for (Ref<Node> node = touched; node; node = node->Parent()) {
        for (Component& component : node->Components()) {
            auto* filter = dynamic_cast<IRaycastFilter*>(&component);
            try {
                if (filter && component.IsEnabled() && !filter->IsRaycastLocationValid(position, view)) return false;
            } catch (const std::exception& error) {
                LogFailure(&component, error);
                return false;
            }
        }
    }
    return true;
}

} // namespace

Vec2 PointerEvent::PositionIn(const Node& node) const {
    return node.ToLocal(Viewpoint::Current().ScreenToWorld(position));
}

// Drops the press and the click without sending an up; a drag goes on. It changes the slot found
// by id, not the event it is called on.
void PointerEvent::DetachPress() const {
    if (Pointer* pointer = FindDown(pointerId)) pointer->event.pointerPress = pointer->clickTarget = nullptr;
}

void EventSystem::Press(int pointerId, Vec2 position) {
    // A finger that is still down first ends its old touch, with an up and a drag end but no
    // click.
    Cancel(pointerId);
    Pointer* pointer = Claim(pointerId);
    if (!pointer) return;
    *pointer = {.event = {.pointerId = pointerId, .position = position, .pressPosition = position}, .used = true};
    // The slot is filled but not down, so later moves and releases of this finger do nothing.
    if (!takesPresses) return;

    PointerEvent& event = pointer->event;
    pointer->down = true;
    Locate(*pointer, position);
    event.pointerPress = PressTargetOf(event.hit);
    event.pointerDrag = FindHandler<IDragHandler>(event.hit);
    pointer->clickTarget = FindHandler<IPointerClickHandler>(event.hit);
    if (pointer->clickTarget) {
        pointer->pressedSpot = pointer->clickTarget->ToLocal(Viewpoint::Current().ScreenToWorld(position));
    }

    // Editing ends before the newly pressed node hears of its press.
    if (const auto field = TextField::Focused(); field && event.pointerPress.Get() != &field->GetNode()) {
        field->EndEditing();
    }
    Send(event.pointerPress, &IPointerDownHandler::OnPointerDown, event);
    Send(event.pointerDrag, &IInitializePotentialDragHandler::OnInitializePotentialDrag, event);
}

void EventSystem::Move(int pointerId, Vec2 position) {
    Pointer* pointer = FindDown(pointerId);
    if (!pointer || pointer->event.position == position) return;
    Locate(*pointer, position);

    PointerEvent& event = pointer->event;
    if (!event.pointerDrag) return;
    if (!event.dragging) {
        // With `useDragThreshold` off, the first move already begins the drag.
        if (event.useDragThreshold && glm::distance(position, event.pressPosition) < dragThreshold) return;
        BeginDrag(*pointer);
    }
    Send(event.pointerDrag, &IDragHandler::OnDrag, event);
}

void EventSystem::Release(int pointerId, Vec2 position) {
    Move(pointerId, position);
    // Looked up again, because a drag handler called by Move may have cancelled this finger.
    if (Pointer* pointer = FindDown(pointerId)) {
        Locate(*pointer, position, true);
        Lift(*pointer);
    }
}

void EventSystem::Cancel(int pointerId) {
    if (Pointer* pointer = FindDown(pointerId)) {
        pointer->clickTarget = nullptr;
        Lift(*pointer);
    }
}

void EventSystem::Scroll(Vec2 position, Vec2 notches) {
    if (!takesPresses) return;
    PointerEvent event{.position = position, .hit = Raycast(position), .scroll = notches};
    Send(FindHandler<IScrollHandler>(event.hit), &IScrollHandler::OnScroll, event);
}

bool EventSystem::IsEditingText() {
    return bool(TextField::Focused());
}

void EventSystem::TypeText(std::string_view text) {
    if (const auto field = TextField::Focused()) field->Type(text);
}

void EventSystem::PressKey(EditKey key) {
    const auto field = TextField::Focused();
    if (!field) return;
    switch (key) {
        case EditKey::Backspace: return field->Backspace();
        case EditKey::Submit: return field->EndEditing();
    }
}

Ref<Node> EventSystem::Raycast(Vec2 position) {
    const Viewpoint view = Viewpoint::Current();
    const Vec2 world = view.ScreenToWorld(position);
    const auto items = Stage::Items();
    // What is drawn last lies in front, so the walk goes backwards.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (!item->blocksRaycasts || !item->clip.Contains(world)) continue;
        const auto& graphic = static_cast<const Graphic&>(*item->drawable);
        Node& node = graphic.GetNode();
        // A node scaled to zero on an axis has no inverse to bring the touch into its space.
        if (!graphic.IsRaycastTarget() || node.WorldTransform().Determinant() == 0) continue;
        if (graphic.TouchRect().Contains(node.ToLocal(world)) && PassesFilters(node, position, view)) return node;
    }
    return {};
}

bool EventSystem::IsPointerOverUI(int pointerId) {
    const Pointer* pointer = Find(pointerId);
    return pointer && pointer->overUI;
}

// A down handler anywhere up the chain wins, even over a nearer click handler.
Ref<Node> EventSystem::PressTargetOf(Ref<Node> touched) {
    const Ref<Node> pressed = FindHandler<IPointerDownHandler>(touched);
    return pressed ? pressed : FindHandler<IPointerClickHandler>(touched);
}

int EventSystem::DragThreshold() {
    return dragThreshold;
}

void EventSystem::SetDragThreshold(int pixels) {
    dragThreshold = pixels;
}

bool EventSystem::IsEnabled() {
    return takesPresses;
}

void EventSystem::SetEnabled(bool enabled) {
    // Fingers already down are left alone: their moves and releases still arrive.
    takesPresses = enabled;
}

} // namespace engine
