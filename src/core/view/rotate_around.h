#pragma once

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace KVRT {

// Circles a target for half a second, shrinking and upright.
class RotateAround : public Component {
public:
    void StartRotate();
    void OnStart() override;
    void OnFrame() override;

    Ref<Node> _target;

private:
    Vec2 _pos{0};
    bool _isRotate = false;
};

} // namespace KVRT
