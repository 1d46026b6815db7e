#pragma once

#include <optional>

#include "engine/canvas/pointer_event.h"
#include "engine/scene/component.h"

namespace engine {

// Moves a content node within a viewport by dragging, in unscaled time. It needs a graphic to be touched through and a
// `RectMask` to hide the rest. The scroll position is the content's anchored position, which code may set too.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    // (0, 0) shows the content's lower left corner and (1, 1) its upper right, so vertical 1 is the top.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position) { ScrollTo(0, position); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position) { ScrollTo(1, position); }

    // Canvas pixels a second.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {0, 0}; }
    bool IsDragging() const { return _drag.has_value(); }

    void OnInitializePotentialDrag(PointerEvent& event) override { StopMovement(); }
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    // A notch of the wheel moves the content a step, never out of range.
    void OnScroll(PointerEvent& event) override;
    void OnLateFrame() override;
    void OnDisable() override;

    Ref<Node> content;  // somewhere below the viewport
    Ref<Node> viewport; // this component's node when empty
    bool horizontal = false, vertical = true;
    Movement movement = Movement::Elastic;
    float elasticity = 0.1f; // about how long a return into range takes, in seconds
    bool inertia = true;
    float decelerationRate = 0.135f; // the share of its speed that a glide has left after a second

    // With the normalised position, late in any frame in which the content moved or it or the viewport changed size.
    Event<Vec2> onValueChanged;

private:
    struct Drag {
        int pointerId;
        Vec2 pointerStart, contentStart, lastPosition;
    };
    struct Geometry {
        Rect view, content; // in the viewport's space; the content counts as no smaller than the view
        bool operator==(const Geometry&) const = default;
    };

    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    const Node& Viewport() const { return viewport ? *viewport : GetNode(); }
    Geometry Measure() const;
    Vec2 Overshoot(Vec2 move = {0, 0}) const;
    void ScrollTo(int axis, float position);
    void Glide(float delta);

    Vec2 _velocity{0};
    std::optional<Drag> _drag;
    std::optional<Geometry> _reported;
};

} // namespace engine
