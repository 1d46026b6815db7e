/*
 * Turns remaining time into short texts and seconds into a clock display. The units are tested
 * from the largest down, so the hours or minutes in a branch are the whole amount, with no larger
 * unit left over. Days and seconds are rounded up, hours and minutes cut down: 25 hours read as 2
 * days, 1 hour 59 minutes as 1 hour.
 */
#include "core/util/date_time_extension.h"

#include <fmt/format.h>

#include "data/queries/language_utility.h"

namespace KVRT {
namespace {

int RoundUp(double value) {
    return int(std::ceil(value));
}

// Also exactly one day, which has no hours or minutes and would otherwise read as 86400 seconds.
bool CountsInDays(TimeSpan span) {
    return span.Days() >= 1;
}

} // namespace

TimeSpan DateTimeExtension::RemaindTime(DateTime time, DateTime fromTime) {
    return std::max(time - fromTime, TimeSpan());
}

std::string DateTimeExtension::RemaindTimeToString(DateTime nextTime) {
    const TimeSpan span = nextTime - DateTime::Now();
    if (CountsInDays(span)) return LanguageUtility::GetDescriptionFormat("TIME_DAY", RoundUp(span.TotalDays()));
    if (span.Hours() >= 1) return LanguageUtility::GetDescriptionFormat("TIME_HOUR", span.Hours());
    // One minute is not enough here: 90 seconds read as 90 seconds, while the overload for a
    // duration gives "MINUTE 1".
    if (span.Minutes() > 1) return LanguageUtility::GetDescriptionFormat("TIME_MINUTE", span.Minutes());
    if (span.TotalMilliseconds() > 1) {
        return LanguageUtility::GetDescriptionFormat("TIME_SECOND", RoundUp(span.TotalSeconds()));
    }
    return LanguageUtility::GetDescription("TIME_EXPIRED");
}

std::string DateTimeExtension::RemaindTimeToString(TimeSpan remaindTime) {
    if (CountsInDays(remaindTime)) return fmt::format("Day {}", RoundUp(remaindTime.TotalDays()));
    if (remaindTime.Hours() > 0) return fmt::format("HOUR {}", remaindTime.Hours());
    if (remaindTime.Minutes() > 0) return fmt::format("MINUTE {}", remaindTime.Minutes());
    if (remaindTime.TotalMilliseconds() >= 1) return fmt::format("SECOND {}", RoundUp(remaindTime.TotalSeconds()));
    return LanguageUtility::GetDescription("TIME_EXPIRED");
}

std::string DateTimeExtension::ClockText(int seconds) {
    seconds = std::max(seconds, 0);
    const int hours = seconds / 3600, minutes = seconds / 60 % 60;
    // Two digits are a minimum, so 360000 seconds give "100:00:00".
    return hours > 0 ? fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds % 60)
                     : fmt::format("{:02}:{:02}", minutes, seconds % 60);
}

} // namespace KVRT
