#pragma once

#include "core/namespaces.h"
#include "engine/canvas/selectable.h"
#include "engine/scene/node.h"

namespace KVRT::kit {

// Gives the control on its node a look: the face sinks under the finger, springs back, and pales while disabled.
// It moves by itself and in unscaled time, so neither a pause nor a scene change can leave a face pressed.
class PressFeel : public Component {
public:
    PressFeel(Selectable& control, Node& face);

    void OnFrame() override;
    void OnDisable() override;

private:
    void Show(Selectable::State state);

    Ref<Node> _face;
    float _target = 1, _speed = 0;
    bool _pale = false;
};

} // namespace KVRT::kit
