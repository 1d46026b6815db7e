/*
 * Tests a screen point against the node's box in local space; a node without a box accepts every
 * point.
 */
#include "core/view/ray_cast_filter.h"

#include "engine/input/box_collider.h"
#include "engine/render/camera.h"

namespace KVRT {

bool RayCastFilter::IsRaycastLocationValid(Vec2 screenPosition, const Viewpoint& viewpoint) {
    const auto box = GetComponent<BoxCollider>();
    if (!box) return true;
    // Subtracting the centre puts the point in the collider's terms.
    const Vec2 point = GetNode().ToLocal(viewpoint.ScreenToWorld(screenPosition)) - GetNode().LocalRect().Center();
    return Rect::Between(box->Offset() - box->Size() / 2.f, box->Offset() + box->Size() / 2.f).Contains(point);
}

} // namespace KVRT
