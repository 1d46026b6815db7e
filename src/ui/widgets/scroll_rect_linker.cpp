/*
 * Moves an outer pager along with sideways drags on a page's own scroll view. It listens to that
 * view's drag events, measures each against where and when the drag began, and on release eases
 * the pager to one end. The main page sits at pager position 1 and the shop at 0.
 */
#include "ui/widgets/scroll_rect_linker.h"

#include <cmath>

#include "engine/base/time.h"
#include "engine/render/screen.h"

namespace KVRT::UI {

void ScrollRectLinker::OnCreate() {
    scrollRect = GetComponent<CommonScrollRect>();
    // Nothing is subscribed without a pager, so the handlers use it unchecked.
    if (!_linkScrollRect) return;
    scrollRect->_onBeginDragAction.Add(Bind(this, &ScrollRectLinker::OnBeginDrag));
    scrollRect->_onDragAction.Add(Bind(this, &ScrollRectLinker::OnDrag));
    scrollRect->_onEndDragAction.Add(Bind(this, &ScrollRectLinker::OnEndDrag));
}

ScrollRectLinker::Swipe ScrollRectLinker::Measure(const PointerEvent& event) const {
    const Vec2 move = event.position - _beginPos;
    const float fromRight = std::ceil(glm::degrees(std::atan2(std::abs(move.y), move.x)));
    // Leaving the main page means moving right, leaving the shop moving left. A move of (-100, 10)
    // is 175 degrees from the right after rounding up, so it counts as 5 for the shop and 175 for
    // the main page.
    return {glm::abs(move), _locType == MainScrollLoc::Shop ? 180 - fromRight : fromRight,
            std::abs(move.x) / Screen::Size().x};
}

void ScrollRectLinker::OnBeginDrag(PointerEvent& event) {
    _beginPos = event.position;
    _beginTime = Time::Real();
}

void ScrollRectLinker::OnDrag(PointerEvent& event) {
    const Swipe swipe = Measure(event);
    if (swipe.travel.x <= _limitdx || swipe.angle > _limitAngle) return;
    // A drag of 300 on a screen 1000 wide puts the pager at 0.7 from the main page and at 0.3 from
    // the shop.
    MovePager(_locType == MainScrollLoc::Main ? 1 - swipe.share : _locType == MainScrollLoc::Shop ? swipe.share : 0);
}

void ScrollRectLinker::OnEndDrag(PointerEvent& event) {
    constexpr float kSettleSeconds = 0.2f;
    if (_locType != MainScrollLoc::Main && _locType != MainScrollLoc::Shop) return;

    const Swipe swipe = Measure(event);
    const bool flick = swipe.travel.x >= _limitdx && Time::Real() - _beginTime <= _scrollingcheckTime &&
                       swipe.angle <= _limitTimeAngle;
    const bool slow =
        swipe.share >= _scrollingcheckDistance && swipe.angle <= _limitAngle && swipe.travel.y >= _limitdy;
    // A swipe that counts leads to the other page: from main to 0, from the shop to 1. One that
    // doesn't returns to its own: main to 1, shop to 0.
    const float end = (flick || slow) == (_locType == MainScrollLoc::Shop) ? 1 : 0;
    Tween::Value(_linkScrollRect->HorizontalNormalizedPosition(), end, kSettleSeconds,
                 Bind(this, &ScrollRectLinker::MovePager))
        .Ease(_scrollEaseType);
}

void ScrollRectLinker::MovePager(float position) {
    _linkScrollRect->SetNormalizedPosition({position, 0});
}

} // namespace KVRT::UI
