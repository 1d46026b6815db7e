#pragma once

#include "core/app/common_behaviour.h"

namespace KVRT {

// Keeps a control that hangs under the top bar clear of the row of materials that the bar lets down while goods fly
// to it: the control steps down by the row's height while the row shows, and back when it goes.
class ClearOfMaterialRow : public CommonBehaviour {
public:
    void OnLateFrame() override;

private:
    bool _lowered = false;
};

} // namespace KVRT
