#pragma once

#include <algorithm>

#include "core/namespaces.h"
#include "data/state/game_clock.h"
#include "engine/base/date_time.h"

namespace KVRT::GameData {

// Zero once `end` has passed.
inline TimeSpan TimeLeftUntil(DateTime end) {
    return std::max(end - GameClock::Now(), TimeSpan());
}

inline bool IsToday(DateTime time) {
    return time.Date() == GameClock::Today();
}

// A new day is a calendar date after the stamp's: an earlier one, as on a clock moved back, is none.
inline bool IsLaterDay(DateTime stamp) {
    return GameClock::Today() > stamp.Date();
}

} // namespace KVRT::GameData
