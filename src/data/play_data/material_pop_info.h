#pragma once

#include "core/namespaces.h"

namespace KVRT {

// What a recipe asks of one material.
struct MaterialPopInfo {
    bool useMaterial = false;
    bool isEnough = false;
    int materialIndex = 0;
    int needCount = 0;
    int haveCount = 0;
};

} // namespace KVRT
