#pragma once

#include "core/app/common_behaviour.h"

namespace KVRT {

// Lowers its node on a screen with a notch or a status bar.
class ApplySafeArea : public CommonBehaviour {
public:
    void OnCreate() override;
};

} // namespace KVRT
