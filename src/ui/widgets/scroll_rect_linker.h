#pragma once

#include "core/app/common_behaviour.h"
#include "ui/widgets/common_scroll_rect.h"

namespace KVRT::UI {

enum class MainScrollLoc { None, Main, Shop, End };

// Turns sideways swipes on a page's own scroll view into moves of the pager around it.
class ScrollRectLinker : public CommonBehaviour {
public:
    void OnCreate() override;

    MainScrollLoc _locType = MainScrollLoc::None;
    Ref<CommonScrollRect> _linkScrollRect;
    float _scrollingcheckTime = 0.01f;            // the longest flick, in seconds
    float _scrollingcheckDistance = 0.4f;         // the shortest slow swipe, in screen widths
    float _limitdx = 50, _limitdy = 20;           // pixels
    float _limitAngle = 20, _limitTimeAngle = 15; // degrees
    Ease _scrollEaseType = Ease::Linear;

private:
    struct Swipe {
        Vec2 travel;
        float angle; // from the direction that leaves this page
        float share; // of the screen's width
    };

    Swipe Measure(const PointerEvent& event) const;
    void OnBeginDrag(PointerEvent& event);
    void OnDrag(PointerEvent& event);
    void OnEndDrag(PointerEvent& event);
    void MovePager(float position);

    Ref<CommonScrollRect> scrollRect;
    Vec2 _beginPos{0};
    double _beginTime = 0;
};

} // namespace KVRT::UI
