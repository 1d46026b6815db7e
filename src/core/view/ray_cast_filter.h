#pragma once

#include "core/namespaces.h"
#include "engine/canvas/pointer_event.h"
#include "engine/scene/node.h"

namespace KVRT {

// Lets through the touches outside the box collider on its node, whose offset counts from the node's centre.
class RayCastFilter : public Component, public IRaycastFilter {
public:
    bool IsRaycastLocationValid(Vec2 screenPosition, const Viewpoint& viewpoint) override;
};

} // namespace KVRT
