#pragma once

#include <algorithm>

#include "core/namespaces.h"
#include "engine/base/date_time.h"

namespace KVRT::GameData {

// Zero once `end` has passed.
inline TimeSpan TimeLeftUntil(DateTime end) {
    return std::max(end - DateTime::Now(), TimeSpan());
}

inline bool IsToday(DateTime time) {
    return time.Date() == DateTime::Today();
}

} // namespace KVRT::GameData
