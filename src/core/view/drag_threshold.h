#pragma once

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace KVRT {

// Makes a drag begin after the same distance on every screen.
class DragThreshold : public Component {
public:
    void OnCreate() override;

    float dragThresholdCM = 0.5f;
};

} // namespace KVRT
