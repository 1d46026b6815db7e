#pragma once

#include "core/namespaces.h"

namespace KVRT {

class VipSubscriptionManager {
public:
    // TODO(shop): hook the VIP check to the purchase facade's events.
    static void Init() {}
};

} // namespace KVRT
