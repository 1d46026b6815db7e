#include "engine/canvas/scroll_rect.h"

#include <cmath>

#include "engine/base/time.h"
#include "engine/canvas/layout.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

// In canvas pixels, and canvas pixels a second.
constexpr float kTolerance = 0.01f, kRestDistance = 0.25f, kRestSpeed = 8;
// How quickly the measured speed follows the finger's, per second.
constexpr float kSpeedTracking = 20;
// The share of a pull beyond the end that the content follows at first.
constexpr float kStretch = 0.5f;

// How far the content follows a pull beyond its end: less and less, and never a whole view.
float Stretch(float pull, float viewSize) {
    return viewSize <= 0 ? 0 : pull * kStretch * viewSize / (std::abs(pull) * kStretch + viewSize);
}

// The pull that gives a stretch.
float Pull(float stretch, float viewSize) {
    return stretch * viewSize / (kStretch * std::max(viewSize - std::abs(stretch), 1.f));
}

// One step of a critically damped spring towards 0.
float Spring(float offset, float& speed, float stiffness, float delta) {
    const float drift = (speed + stiffness * offset) * delta, decay = std::exp(-stiffness * delta);
    speed = (speed - stiffness * drift) * decay;
    return (offset + drift) * decay;
}

} // namespace

ScrollRect::Geometry ScrollRect::Measure() const {
    // Not by way of the world, where a popup that is scaling in has flattened both.
    const Node& port = Viewport();
    Affine toView;
    for (Ref<Node> node = content; node && node.Get() != &port; node = node->Parent()) {
        toView = Affine::From(Vec2(node->LocalPosition()), node->Rotation(), node->Scale()) * toView;
    }
    const Rect view = port.LocalRect(), bounds = toView.Bounds(content->LocalRect());
    const Vec2 lack = glm::max(view.Size() - bounds.Size(), Vec2(0));
    return {view,
            Rect::Between(bounds.Min() - lack * content->Pivot(), bounds.Max() + lack * (1.f - content->Pivot()))};
}

// How far the content would be out of range after a move.
Vec2 ScrollRect::Overshoot(Vec2 move) const {
    Vec2 overshoot{0};
    if (movement == Movement::Unrestricted) return overshoot;
    const auto [view, bounds] = Measure();
    for (int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        const float low = bounds.Min()[axis] + move[axis] - view.Min()[axis];
        const float high = bounds.Max()[axis] + move[axis] - view.Max()[axis];
        overshoot[axis] = low > kTolerance ? low : high < -kTolerance ? high : 0;
    }
    return overshoot;
}

Vec2 ScrollRect::NormalizedPosition() const {
    Vec2 position{0, 1};
    if (!content) return position;
    const auto [view, bounds] = Measure();
    for (int axis : {0, 1}) {
        const float range = bounds.Size()[axis] - view.Size()[axis], travel = view.Min()[axis] - bounds.Min()[axis];
        if (range > kTolerance) {
            position[axis] = travel / range;
        } else if (std::abs(travel) > kTolerance) {
            position[axis] = travel > 0 ? 1 : 0;
        }
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    ScrollTo(0, position.x);
    ScrollTo(1, position.y);
}

void ScrollRect::ScrollTo(int axis, float position) {
    if (!content) return;
    if (content->Has(ComponentKind::Layout)) RebuildLayout(*content);
    const auto [view, bounds] = Measure();
    Vec2 move{0};
    move[axis] = view.Min()[axis] - position * (bounds.Size()[axis] - view.Size()[axis]) - bounds.Min()[axis];
    if (std::abs(move[axis]) > kTolerance) content->SetAnchoredPosition(content->AnchoredPosition() + move);
    _velocity[axis] = 0;
}

void ScrollRect::OnBeginDrag(PointerEvent& event) {
    if (!content || !IsActiveAndEnabled()) return;
    // Content caught while it springs back stays where it is under the finger.
    const Vec2 position = content->AnchoredPosition(), overshoot = Overshoot(), view = Viewport().Size();
    const Vec2 pull{Pull(overshoot.x, view.x), Pull(overshoot.y, view.y)};
    _drag = {event.pointerId, event.PositionIn(Viewport()), position - overshoot + pull, position};
}

void ScrollRect::OnDrag(PointerEvent& event) {
    if (!_drag || _drag->pointerId != event.pointerId || !content) return;
    const Vec2 wanted = _drag->contentStart + event.PositionIn(Viewport()) - _drag->pointerStart;
    Vec2 position = content->AnchoredPosition();
    const Vec2 pull = Overshoot(wanted - position);
    for (int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        position[axis] = wanted[axis] - pull[axis];
        if (movement == Movement::Elastic) position[axis] += Stretch(pull[axis], Viewport().Size()[axis]);
    }
    content->SetAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEvent& event) {
    if (_drag && _drag->pointerId == event.pointerId) _drag.reset();
}

void ScrollRect::OnScroll(PointerEvent& event) {
    if (!content || !IsActiveAndEnabled() || _drag) return;
    const Vec2 notches = event.scroll;
    constexpr float kNotch = 120; // canvas pixels
    // Turning the wheel down shows what lies below: the content moves up.
    Vec2 move{horizontal ? -notches.x * kNotch : 0, vertical ? -notches.y * kNotch : 0};
    // Only a single axis that scrolls takes a plain wheel's turn.
    if (horizontal && !vertical && move.x == 0) move.x = notches.y * kNotch;
    move -= Overshoot(move);
    StopMovement();
    content->SetAnchoredPosition(content->AnchoredPosition() + move);
}

void ScrollRect::OnLateFrame() {
    if (!content) return;
    // Rows added in this frame count before the content is judged out of range.
    if (content->Has(ComponentKind::Layout)) RebuildLayout(*content);

    const float delta = Time::UnscaledDelta();
    if (delta > 0 && _drag) {
        const Vec2 speed = (content->AnchoredPosition() - _drag->lastPosition) / delta;
        _velocity = inertia ? Lerp(_velocity, speed, Clamp01(delta * kSpeedTracking)) : Vec2(0);
        _drag->lastPosition = content->AnchoredPosition();
    } else if (delta > 0) {
        Glide(delta);
    }

    if (const Geometry geometry = Measure(); geometry != _reported) {
        _reported = geometry;
        onValueChanged(NormalizedPosition());
    }
}

void ScrollRect::Glide(float delta) {
    const Vec2 overshoot = Overshoot();
    Vec2 move{0};
    for (int axis : {0, 1}) {
        float& speed = _velocity[axis];
        if (movement == Movement::Elastic && overshoot[axis] != 0) {
            float left = Spring(overshoot[axis], speed, 2 / std::max(elasticity, 0.01f), delta);
            if (std::abs(left) < kRestDistance && std::abs(speed) < kRestSpeed) left = speed = 0;
            move[axis] = left - overshoot[axis];
        } else {
            speed *= std::pow(decelerationRate, delta);
            if (!inertia || !Scrolls(axis) || std::abs(speed) < kRestSpeed) speed = 0;
            move[axis] = speed * delta;
        }
    }
    if (movement == Movement::Clamped) {
        const Vec2 excess = Overshoot(move);
        move -= excess;
        _velocity *= Vec2(excess.x == 0, excess.y == 0);
    }
    content->SetAnchoredPosition(content->AnchoredPosition() + move);
}

void ScrollRect::OnDisable() {
    _drag.reset();
    StopMovement();
}

} // namespace engine
