#pragma once

#include "core/app/common_behaviour.h"

namespace KVRT {

// Resizes the bone "Size" of the skeleton on its node, and so of every skeleton that shares its data.
class SpineBoneCtrl : public CommonBehaviour {
public:
    void OnCreate() override;

    float _scaleX = 1, _scaleY = 1;
};

} // namespace KVRT
