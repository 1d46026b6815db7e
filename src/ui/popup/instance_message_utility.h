#pragma once

#include <string>

#include "core/namespaces.h"

namespace KVRTUtility {

class InstanceMessageUtility {
public:
    // Queues a toast. One asked for during a fade or a scene load is dropped.
    static void SetInstanceMessage(std::string msg);
    static void InstanceMessageClear();
};

} // namespace KVRTUtility
