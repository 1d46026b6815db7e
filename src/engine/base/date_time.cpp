/*
 * Keeps a moment as a count of ticks since 0001-01-01 00:00 plus a kind, and works out calendar
 * fields through std::chrono when they are asked for. Parse and the constructor from fields share
 * one check, TicksOf; on a bad date the first answers nothing and the second throws. Conversions
 * between local time and UTC take the offset from Clock, so they follow whichever source it uses.
 */
#include "engine/base/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/clock.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kDaysBeforeUnixEpoch = 719'162;
// The last tick of 9999-12-31. It has to stay below kTicksCeiling, or ToBinary would mix ticks
// with the kind.
constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;
constexpr int kKindShift = 62;
constexpr std::int64_t kTicksCeiling = std::int64_t(1) << kKindShift;

// The division drops the time of day. It rounds down because a DateTime never holds negative
// ticks.
chrono::sys_days DayOf(std::int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch));
}

std::optional<std::int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    const chrono::year_month_day date{chrono::year(year), chrono::month(month), chrono::day(day)};
    // The raw numbers are checked as well as the date, since chrono need not keep a month or day
    // above 255 as given. What is left for date.ok() is days such as February 30.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok()) return {};
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return {};
    const std::int64_t days = chrono::sys_days(date).time_since_epoch().count() + kDaysBeforeUnixEpoch;
    return days * TimeSpan::kTicksPerDay + (hour * 3600 + minute * 60 + second) * TimeSpan::kTicksPerSecond;
}

// The offset is known by instant, so a first guess at the instant has to be corrected near a change of the clocks.
TimeSpan OffsetOfLocal(std::int64_t ticks) {
    const DateTime guess(ticks, DateTimeKind::Utc);
    // Say the offset goes from +1 to +2 hours at 01:00 UTC. For local 01:30 the guess, 01:30 UTC,
    // answers +2; two hours before it, 23:30 UTC, answers +1, which is right.
    return Clock::UtcOffsetAt(guess - Clock::UtcOffsetAt(guess));
}

class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool Skip(std::string_view anyOf) {
        if (_rest.empty() || anyOf.find(_rest.front()) == anyOf.npos) return false;
        _rest.remove_prefix(1);
        return true;
    }
    void SkipBlanks() {
        while (Skip(" \t\r\n")) {
        }
    }
    // -1 when there is no digit.
    int Number(int maxDigits) {
        int value = -1;
        // The first digit turns -1 into 0, so "07" reads as 7. A field without digits stays -1,
        // which TicksOf rejects.
        for (; maxDigits > 0 && AtDigit(); --maxDigits) value = std::max(value, 0) * 10 + Digit();
        return value;
    }
    std::int64_t FractionTicks() {
        std::int64_t ticks = 0;
        // ".25" adds two tenths and five hundredths of a second. Once the unit has shrunk to 0,
        // further digits are still consumed but add nothing.
        for (auto unit = TimeSpan::kTicksPerSecond / 10; AtDigit(); unit /= 10) ticks += Digit() * unit;
        return ticks;
    }
    bool AtDigit() const { return !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; }
    bool AtEnd() const { return _rest.empty(); }

private:
    int Digit() {
        const int digit = _rest.front() - '0';
        _rest.remove_prefix(1);
        return digit;
    }

    std::string_view _rest;
};

// No value means that the run is not a field, and ToString then copies it as it stands. That
// covers separators, but also "f" in any width but three.
std::optional<int> FieldOf(const DateTime& time, char letter, size_t width) {
    switch (letter) {
        case 'y': return width > 2 ? time.Year() : time.Year() % 100;
        case 'M': return time.Month();
        case 'd': return time.Day();
        case 'H': return time.Hour();
        case 'm': return time.Minute();
        case 's': return time.Second();
        case 'f': return width == 3 ? std::optional(time.Millisecond()) : std::nullopt;
        default: return {};
    }
}

} // namespace

TimeSpan TimeSpan::Of(double count, std::int64_t unit) {
    const double ticks = std::clamp(count * double(unit), -double(kMaxTicks), double(kMaxTicks));
    // NaN passes through the clamp because its comparisons are all false, and llround has no
    // integer for it.
    return TimeSpan(std::isnan(ticks) ? 0 : std::llround(ticks));
}

// Ticks out of range stick to the first or last moment instead of throwing, so sums and
// conversions near the ends stay valid.
DateTime::DateTime(std::int64_t ticks, DateTimeKind kind)
    : _ticks(std::clamp<std::int64_t>(ticks, 0, kMaxTicks)), _kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : _kind(kind) {
    const auto ticks = TicksOf(year, month, day, hour, minute, second);
    if (!ticks) {
        throw std::out_of_range(fmt::format("no such date: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    _ticks = *ticks;
}

DateTime DateTime::Now() {
    return Clock::UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
    return Clock::UtcNow();
}

DateTime DateTime::MaxValue() {
    return DateTime(kMaxTicks);
}

int DateTime::Year() const {
    return int(chrono::year_month_day(DayOf(_ticks)).year());
}

int DateTime::Month() const {
    return int(unsigned(chrono::year_month_day(DayOf(_ticks)).month()));
}

int DateTime::Day() const {
    return int(unsigned(chrono::year_month_day(DayOf(_ticks)).day()));
}

DayOfWeek DateTime::Weekday() const {
    // c_encoding counts from Sunday as 0, so DayOfWeek must be numbered the same way.
    return DayOfWeek(chrono::weekday(DayOf(_ticks)).c_encoding());
}

// An unspecified time is taken for UTC here, but for local time in ToUniversalTime.
DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    return DateTime(_ticks + Clock::UtcOffsetAt(*this).Ticks(), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    return DateTime(_ticks - OffsetOfLocal(_ticks).Ticks(), DateTimeKind::Utc);
}

// Puts the ticks in the low 62 bits and the kind above them. A local time is stored as its UTC
// instant, so it is read back with the offset that Clock gives then.
std::int64_t DateTime::ToBinary() const {
    std::int64_t ticks = _ticks;
    if (_kind == DateTimeKind::Local) ticks -= OffsetOfLocal(_ticks).Ticks();
    // East of Greenwich the earliest local times lie before the first UTC one; they wrap around.
    if (ticks < 0) ticks += kTicksCeiling;
    return std::int64_t(std::uint64_t(ticks) | std::uint64_t(_kind) << kKindShift);
}

DateTime DateTime::FromBinary(std::int64_t binary) {
    std::int64_t ticks = binary & (kTicksCeiling - 1);
    if (binary >= 0) return DateTime(ticks, DateTimeKind(binary >> kKindShift));
    // Undoes the wrap of ToBinary. At an offset of +2 hours, local 01:00 on the first day is
    // stored as the ceiling less one hour; here it becomes -1 hour again, and adding the offset
    // gives 01:00.
    if (ticks > kTicksCeiling - TimeSpan::kTicksPerDay) ticks -= kTicksCeiling;
    return DateTime(ticks + Clock::UtcOffsetAt(DateTime(ticks, DateTimeKind::Utc)).Ticks(), DateTimeKind::Local);
}

std::string DateTime::ToString() const {
    return ToString("yyyy-MM-dd HH:mm:ss");
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        const auto run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
        const auto field = FieldOf(*this, run.front(), run.size());
        // The run's length is the least width, filled with zeros: March is "03" for "MM" and "3"
        // for "M", while December is "12" for both.
        text += field ? fmt::format("{:0{}}", *field, run.size()) : std::string(run);
        pattern.remove_prefix(run.size());
    }
    return text;
}

// Reads from left to right without judging the fields; a missing separator or number leaves -1,
// and TicksOf refuses it at the end.
std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::string_view kDateSeparators = "-./";
    Scanner in(text);
    in.SkipBlanks();
    const int year = in.Number(4);
    const int month = in.Skip(kDateSeparators) ? in.Number(2) : -1;
    const int day = in.Skip(kDateSeparators) ? in.Number(2) : -1;

    int hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    // A date alone means midnight. If blanks follow it, the first is taken here and SkipBlanks
    // takes the others.
    if (in.Skip(" T") && in.AtDigit()) {
        hour = in.Number(2);
        // Once there is an hour, minutes are required; seconds and their fraction may be left off.
        minute = in.Skip(":") ? in.Number(2) : -1;
        if (in.Skip(":")) second = in.Number(2);
        if (in.Skip(".")) fraction = in.FractionTicks();
    }
    const auto kind = in.Skip("Z") ? DateTimeKind::Utc : DateTimeKind::Unspecified;
    in.SkipBlanks();

    const auto ticks = TicksOf(year, month, day, hour, minute, second);
    if (!ticks || !in.AtEnd()) return {};
    return DateTime(*ticks + fraction, kind);
}

DateTime DateTime::operator+(TimeSpan span) const {
    // With both terms within kMaxTicks the sum cannot overflow, and the constructor brings it back
    // into range.
    return DateTime(_ticks + std::clamp(span.Ticks(), -kMaxTicks, kMaxTicks), _kind);
}

} // namespace engine
