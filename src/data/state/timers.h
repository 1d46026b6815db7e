#pragma once

#include <algorithm>
#include <limits>

#include "core/namespaces.h"
#include "data/state/game_clock.h"
#include "engine/base/date_time.h"

namespace KVRT::GameData {

// Zero once `end` has passed.
inline TimeSpan TimeLeftUntil(DateTime end) {
    return std::max(end - GameClock::Now(), TimeSpan());
}

// Whole seconds from `start` to now, held to what an int can count, so that a time from far away cannot overflow.
inline int SecondsSince(DateTime start) {
    const double seconds = (GameClock::Now() - start).TotalSeconds();
    return int(std::clamp(seconds, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

inline bool IsToday(DateTime time) {
    return time.Date() == GameClock::Today();
}

// A new day is a calendar date after the stamp's: an earlier one, as on a clock moved back, is none.
inline bool IsLaterDay(DateTime stamp) {
    return GameClock::Today() > stamp.Date();
}

} // namespace KVRT::GameData
