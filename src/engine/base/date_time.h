#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A signed duration in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
    static TimeSpan FromMilliseconds(double count) { return Of(count, kTicksPerMillisecond); }
    static TimeSpan FromSeconds(double count) { return Of(count, kTicksPerSecond); }
    static TimeSpan FromMinutes(double count) { return Of(count, kTicksPerMinute); }
    static TimeSpan FromHours(double count) { return Of(count, kTicksPerHour); }
    static TimeSpan FromDays(double count) { return Of(count, kTicksPerDay); }

    constexpr std::int64_t Ticks() const { return _ticks; }

    // The parts of "2 days, 03:04:05.006"; all negative in a negative span.
    int Days() const { return int(_ticks / kTicksPerDay); }
    int Hours() const { return int(_ticks / kTicksPerHour % 24); }
    int Minutes() const { return int(_ticks / kTicksPerMinute % 60); }
    int Seconds() const { return int(_ticks / kTicksPerSecond % 60); }
    int Milliseconds() const { return int(_ticks / kTicksPerMillisecond % 1000); }

    double TotalDays() const { return double(_ticks) / kTicksPerDay; }
    double TotalHours() const { return double(_ticks) / kTicksPerHour; }
    double TotalMinutes() const { return double(_ticks) / kTicksPerMinute; }
    double TotalSeconds() const { return double(_ticks) / kTicksPerSecond; }
    double TotalMilliseconds() const { return double(_ticks) / kTicksPerMillisecond; }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    static TimeSpan Of(double count, std::int64_t unit);

    std::int64_t _ticks = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time of day, in ticks since 0001-01-01 00:00, which is the default value. Comparisons and
// differences ignore the kind. Arithmetic stops at the years 1 and 9999.
class DateTime {
public:
    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Throws `std::out_of_range` when there is no such date.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime Now(); // local
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }
    static DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    static DateTime UnixEpoch() { return {1970, 1, 1, 0, 0, 0, DateTimeKind::Utc}; }

    std::int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    DayOfWeek Weekday() const;
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::kTicksPerDay); }

    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

    // Each takes an unspecified time to be of the other kind.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    // The stored form: ticks in bits 0 to 61, the kind above them, and a local time as its UTC instant.
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t binary);

    // "2026-03-01 12:00:00", in every locale.
    std::string ToString() const;
    // Replaces yyyy, yy, MM, M, dd, d, HH, H, mm, m, ss, s and fff; all else stays.
    std::string ToString(std::string_view pattern) const;
    // Year, month and day parted by '-', '.' or '/'; then, after a blank or 'T', optionally HH:mm[:ss[.fraction]][Z].
    static std::optional<DateTime> Parse(std::string_view text);

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

} // namespace engine
