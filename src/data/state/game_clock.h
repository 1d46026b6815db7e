#pragma once

#include "core/namespaces.h"
#include "engine/base/date_time.h"

namespace KVRT::GameData {

// The device's clock as the player's state reads it. The save remembers the latest time seen, and a time before it
// counts as that time: moving the clock back starts no new day or period and lengthens no timer. A clock more than
// `kPutRight` behind it has been put right: from then on its time counts, and whatever a stored time puts more than
// one period ahead of it starts that period again from now.
class GameClock {
public:
    static constexpr TimeSpan kPutRight{TimeSpan::kTicksPerDay};

    // Local time; notes it as seen.
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }

    // After a load: stored times that lie further ahead than their periods allow start again from now.
    static void Settle();
};

} // namespace KVRT::GameData
