#pragma once

#include <algorithm>
#include <limits>

#include "core/namespaces.h"
#include "engine/base/date_time.h"

namespace KVRT::GameData {

// Zero once `end` has passed.
inline TimeSpan TimeLeftUntil(DateTime end) {
    return std::max(end - DateTime::Now(), TimeSpan());
}

// Whole seconds from `start` to now, held to what an int can count, so that a time from far away cannot overflow.
inline int SecondsSince(DateTime start) {
    const double seconds = (DateTime::Now() - start).TotalSeconds();
    return int(std::clamp(seconds, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

inline bool IsToday(DateTime time) {
    return time.Date() == DateTime::Today();
}

} // namespace KVRT::GameData
