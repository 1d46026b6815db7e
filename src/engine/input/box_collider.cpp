/*
 * Keeps a list of the enabled boxes and tests points against it: enabling adds a box, disabling
 * takes it out, and a point query walks the whole list.
 */
#include "engine/input/box_collider.h"

#include <vector>

#include "engine/scene/node.h"

namespace engine {
namespace {

std::vector<Ref<BoxCollider>>& EnabledBoxes() {
    static auto* boxes = new std::vector<Ref<BoxCollider>>;
    return *boxes;
}

} // namespace

Rect BoxCollider::WorldBounds() const {
    return GetNode().WorldTransform().Bounds(LocalRect());
}

bool BoxCollider::Contains(Vec2 worldPoint) const {
    // A node scaled to zero has no inverse, so the determinant is checked before ToLocal is asked.
    return GetNode().WorldTransform().Determinant() != 0 && LocalRect().Contains(GetNode().ToLocal(worldPoint));
}

Ref<BoxCollider> BoxCollider::OverlapPoint(Vec2 worldPoint, std::uint32_t layerMask) {
    Ref<BoxCollider> nearest;
    for (const auto& box : EnabledBoxes()) {
        const Node& node = box->GetNode();
        if (!(layerMask >> (node.Layer() % 32) & 1) || !box->Contains(worldPoint)) continue;
        // Strictly smaller, so of two boxes at the same z the one enabled first wins.
        if (!nearest || node.Position().z < nearest->GetNode().Position().z) nearest = box;
    }
    return nearest;
}

void BoxCollider::OnEnable() {
    EnabledBoxes().push_back(this);
}

void BoxCollider::OnDisable() {
    std::erase_if(EnabledBoxes(), [this](const auto& box) { return !box || box.Get() == this; });
}

} // namespace engine
