/*
 * Pins down calendar arithmetic, text forms and the stored binary form of a date, along with the
 * clock that supplies the current time. The tests set the clock and its UTC offset themselves, so
 * local times don't depend on the machine.
 */
#include "engine/base/date_time.h"

#include <gtest/gtest.h>

#include "engine/base/clock.h"

namespace engine {
namespace {

TEST(DateTime, CountsTicksFromYearOne) {
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::MaxValue().ToString("yyyy-MM-dd HH:mm:ss.fff"), "9999-12-31 23:59:59.999");
    // 23:30 plus 45 minutes crosses midnight into 29 February, as 2024 is a leap year.
    EXPECT_EQ(DateTime(2024, 2, 28, 23, 30).AddMinutes(45).ToString("d/M/yy H:m"), "29/2/24 0:15");
    EXPECT_EQ(DateTime(2026, 3, 1).Weekday(), DayOfWeek::Sunday);
    // Arithmetic that leaves the range stops at its ends, while the constructor throws for a day
    // that doesn't exist.
    EXPECT_EQ(DateTime().AddDays(-1), DateTime());
    EXPECT_EQ(DateTime(2026, 3, 1).AddDays(1e30), DateTime::MaxValue());
    EXPECT_THROW(DateTime(2026, 2, 29), std::out_of_range);
}

TEST(DateTime, ParsesItsOwnFormsAndNothingElse) {
    const DateTime time(2026, 3, 7, 9, 5, 3);
    EXPECT_EQ(DateTime::Parse(time.ToString()), time);
    EXPECT_EQ(DateTime::Parse("2026.03.07"), time.Date());
    EXPECT_EQ(DateTime::Parse(" 2026/3/7T09:05:03.25Z "), time.AddSeconds(0.25));
    for (const char* text : {"", "soon", "2026-03", "2026-13-01", "2026-02-30", "0000-01-01", "2026-03-07 24:00",
                             "2026-03-07 09", "2026-03-07 09:05 or so"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTime, StoresALocalTimeAsItsInstant) {
    Clock::SetUtcOffset(TimeSpan::FromHours(9));
    Clock::Set(DateTime(2026, 3, 1, 8, 0, 0));
    const auto stored = DateTime::Now().ToBinary();
    // 08:00 at +9 is 23:00 UTC the day before. The top bit marks the value as local and makes it
    // negative, hence the unsigned comparison.
    EXPECT_EQ(std::uint64_t(stored), std::uint64_t(DateTime(2026, 2, 28, 23, 0, 0).Ticks()) | 2ull << 62);
    // Nine hours before tick 0 lies outside the calendar, yet the value must survive the round
    // trip.
    const DateTime earliest(0, DateTimeKind::Local);
    EXPECT_EQ(DateTime::FromBinary(earliest.ToBinary()), earliest);

    Clock::SetUtcOffset(TimeSpan::FromHours(-5));
    // The stored instant, 23:00 UTC, is shown at the new offset of -5.
    EXPECT_EQ(DateTime::FromBinary(stored).ToString(), "2026-02-28 18:00:00");
    EXPECT_EQ(DateTime::FromBinary(stored).Kind(), DateTimeKind::Local);
    // A date without a kind keeps its wall time whatever the offset.
    EXPECT_EQ(DateTime::FromBinary(DateTime(2020, 8, 19).ToBinary()).ToString(), "2020-08-19 00:00:00");
    EXPECT_EQ(DateTime::FromBinary(DateTime::UtcNow().ToBinary()).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromBinary(INT64_MAX), DateTime::MaxValue());
}

TEST(Clock, SkippingMovesOnlyTheCalendar) {
    // The difference is taken from here, so the date the calendar starts with doesn't matter. The
    // seconds below are compared outright and must start from zero.
    const DateTime start = DateTime::Now();
    Clock::Advance(2);
    Clock::Skip(TimeSpan::FromHours(25));
    const TimeSpan passed = DateTime::Now() - start;
    EXPECT_EQ(std::tuple(passed.Days(), passed.Hours(), passed.Seconds()), std::tuple(1, 1, 2));
    EXPECT_EQ(Clock::Seconds(), 2);
}

} // namespace
} // namespace engine
