#pragma once

#include "core/view/event_delegate_list.h"
#include "engine/canvas/scroll_rect.h"

namespace KVRT::UI {

// A scroll view that reports its drags, after handling them: first to the lists, then to the events.
class CommonScrollRect : public ScrollRect {
public:
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    EventDelegateList _onBeginDragCallback, _onDragCallback, _onEndDragCallback;
    Event<PointerEvent&> _onBeginDragAction, _onDragAction, _onEndDragAction;
};

// A scroll view inside another, which hands the drags across its own axis to its ancestors.
class CommonScrollRectEx : public ScrollRect {
public:
    void OnInitializePotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    Event<PointerEvent&> _onBeginDragAction, _onDragAction, _onEndDragAction;

private:
    bool routeToParent = false;
};

// Drags the scroll view it names from a surface that lies outside it, such as a page's header or its buttons: a drag
// that starts there would otherwise go to whatever scrolls beyond the page, and the page's listeners never hear of it.
class ScrollRectRelay : public Component,
                        public IInitializePotentialDragHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
public:
    void OnInitializePotentialDrag(PointerEvent& event) override { target->OnInitializePotentialDrag(event); }
    void OnBeginDrag(PointerEvent& event) override { target->OnBeginDrag(event); }
    void OnDrag(PointerEvent& event) override { target->OnDrag(event); }
    void OnEndDrag(PointerEvent& event) override { target->OnEndDrag(event); }

    Ref<CommonScrollRect> target;
};

} // namespace KVRT::UI
