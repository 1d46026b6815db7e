/*
 * Answers every question about time from the source in use, or from a manual clock while none is
 * set. The functions that change the manual clock do so even while another source hides it.
 */
#include "engine/base/clock.h"

namespace engine {
namespace {

struct ManualClock : Clock::Source {
    double Seconds() const override { return seconds; }
    DateTime UtcNow() const override { return start.AddSeconds(seconds); }
    TimeSpan UtcOffsetAt(DateTime) const override { return offset; }

    double seconds = 0;
    DateTime start{2026, 3, 1, 12, 0, 0, DateTimeKind::Utc};
    TimeSpan offset;
};

ManualClock& Manual() {
    // Never deleted, so it can still be asked during static destruction.
    static auto* clock = new ManualClock;
    return *clock;
}

const Clock::Source* replacement = nullptr;

const Clock::Source& Current() {
    return replacement ? *replacement : Manual();
}

} // namespace

double Clock::Seconds() {
    return Current().Seconds();
}

DateTime Clock::UtcNow() {
    return Current().UtcNow();
}

TimeSpan Clock::UtcOffsetAt(DateTime utc) {
    return Current().UtcOffsetAt(utc);
}

void Clock::Use(const Source* source) {
    replacement = source;
}

void Clock::Advance(double seconds) {
    Manual().seconds += seconds;
}

void Clock::Skip(TimeSpan span) {
    Manual().start = Manual().start + span;
}

void Clock::Set(DateTime now) {
    // Only the start moves, so Seconds() does not jump: at 12:00 UTC, setting 15:00 UTC skips
    // three hours.
    Skip(now.ToUniversalTime() - Manual().UtcNow());
}

void Clock::SetUtcOffset(TimeSpan offset) {
    Manual().offset = offset;
}

} // namespace engine
