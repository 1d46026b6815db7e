// What the box, daily and wheel popups share.
#pragma once

#include "core/namespaces.h"

namespace KVRT {

// Tells the player, and answers true, when the network is known to be down.
bool StopIfOffline();

} // namespace KVRT
