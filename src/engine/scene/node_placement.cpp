/*
 * Turns a node's placement, given relative to its parent, into a size, a world transform and a
 * depth, and converts sizes and positions back into that form. The setters go through Change,
 * which marks the node and its descendants stale, and Resolve rebuilds the cached result from the
 * parent's. Offsets and local positions are worked out from the stored fields on each call.
 */
#include <cmath>

#include "engine/scene/node.h"

namespace engine {

template <class T>
void Node::Change(T& field, T value) {
    if (field == value) return;
    field = value;
    Invalidate();
}

void Node::Invalidate() {
    // Stopping here relies on the descendants of a stale node being stale too. Resolve asks for
    // the parent's result before it clears its own flag, which keeps that true.
    if (std::exchange(_stale, true)) return;
    for (const auto& child : _children) child->Invalidate();
}

// Where the anchored position is measured from, in the parent's space.
Vec2 Node::AnchorPoint() const {
    if (!_parent) return {0, 0};
    const Vec2 anchor = _place.anchorMin + (_place.anchorMax - _place.anchorMin) * _place.pivot;
    // In a parent 200 wide with its pivot at 0.5, both anchors at 1 give (1 - 0.5) * 200 = 100.
    return (anchor - _parent->Pivot()) * _parent->Size();
}

const Node::Resolution& Node::Resolve() const {
    static const Resolution kNoParent;
    const Resolution& parent = _parent ? _parent->Resolved() : kNoParent;
    Vec2 scale = _place.scale;
    // 60 degrees halve the width, and 180 mirror it.
    if (_place.rotationY != 0) scale.x *= std::cos(glm::radians(_place.rotationY));

    _resolved.size = (_place.anchorMax - _place.anchorMin) * parent.size + _place.sizeDelta;
    _resolved.world = parent.world * Affine::From(AnchorPoint() + _place.anchoredPosition, _place.rotation, scale);
    _resolved.z = parent.z + _place.z;
    _stale = false;
    return _resolved;
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    Change(_place.anchorMin, min);
    Change(_place.anchorMax, max);
}

void Node::SetPivot(Vec2 pivot) {
    Change(_place.pivot, pivot);
}

void Node::SetAnchoredPosition(Vec2 position) {
    Change(_place.anchoredPosition, position);
}

void Node::SetSizeDelta(Vec2 size) {
    Change(_place.sizeDelta, size);
}

Vec2 Node::OffsetMin() const {
    return _place.anchoredPosition - _place.sizeDelta * _place.pivot;
}

Vec2 Node::OffsetMax() const {
    return OffsetMin() + _place.sizeDelta;
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    // Undoes OffsetMin and OffsetMax: -40 and 60 with a pivot of 0.5 give a delta of 100 and a
    // position of 10.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + (max - min) * _place.pivot);
}

void Node::SetSize(Vec2 size) {
    // The anchors' share comes off first: 150 wanted between anchors 0 and 1 of a parent 200 wide
    // stores -50.
    SetSizeDelta(_parent ? size - (_place.anchorMax - _place.anchorMin) * _parent->Size() : size);
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    return {-size.x * _place.pivot.x, -size.y * _place.pivot.y, size.x, size.y};
}

Vec3 Node::LocalPosition() const {
    return {AnchorPoint() + _place.anchoredPosition, _place.z};
}

void Node::SetLocalPosition(Vec3 position) {
    SetLocalPosition(Vec2(position));
    Change(_place.z, position.z);
}

void Node::SetLocalPosition(Vec2 position) {
    SetAnchoredPosition(position - AnchorPoint());
}

Vec3 Node::Position() const {
    return {Resolved().world.origin, Resolved().z};
}

void Node::SetPosition(Vec3 position) {
    SetPosition(Vec2(position));
    // Resolve adds the parent's depth, so it is taken off here.
    Change(_place.z, position.z - (_parent ? _parent->Resolved().z : 0));
}

void Node::SetPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void Node::SetScale(Vec2 scale) {
    Change(_place.scale, scale);
}

Vec2 Node::WorldScale() const {
    // Leaves out the narrowing by rotationY, which Resolve applies.
    return _parent ? _parent->WorldScale() * _place.scale : _place.scale;
}

void Node::SetRotation(float degrees) {
    Change(_place.rotation, degrees);
}

void Node::SetRotationY(float degrees) {
    Change(_place.rotationY, degrees);
}

} // namespace engine
