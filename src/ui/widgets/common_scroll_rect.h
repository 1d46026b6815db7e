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

} // namespace KVRT::UI
