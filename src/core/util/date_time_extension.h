#pragma once

#include <string>

#include "core/namespaces.h"
#include "engine/base/date_time.h"

namespace KVRT {

class DateTimeExtension {
public:
    // Never below zero.
    static TimeSpan RemaindTime(DateTime time, DateTime fromTime);
    static TimeSpan RemaindTimeFromServerTime(DateTime time) { return RemaindTime(time, DateTime::Now()); }

    // In the largest unit only: localised for a moment, and in fixed words for a duration.
    static std::string RemaindTimeToString(DateTime nextTime);
    static std::string RemaindTimeToString(TimeSpan remaindTime);
    // "01:02:05" from an hour on, else "01:30"; never below zero.
    static std::string ClockText(int seconds);
};

} // namespace KVRT
