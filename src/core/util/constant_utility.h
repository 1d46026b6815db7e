#pragma once

#include "core/namespaces.h"

namespace KVRTUtility {

class ConstantUtility {
public:
    // The gap in sorting order that a popup keeps above the highest one on its layer.
    static constexpr int LayerOrderDistance = 100;
};

} // namespace KVRTUtility
