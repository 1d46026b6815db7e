#pragma once

#include "engine/base/date_time.h"

namespace engine {

// The one clock. It is a manual one, standing at 2026-03-01 12:00 UTC, until the application hands it the system's.
class Clock {
public:
    class Source {
    public:
        virtual ~Source() = default;
        virtual double Seconds() const = 0;
        virtual DateTime UtcNow() const = 0;
        virtual TimeSpan UtcOffsetAt(DateTime utc) const = 0;
    };

    // Since the start; never goes back.
    static double Seconds();
    static DateTime UtcNow();
    // How far local time is ahead of UTC at that instant.
    static TimeSpan UtcOffsetAt(DateTime utc);

    // Null goes back to the manual clock. `source` must outlive its use.
    static void Use(const Source* source);

    // The manual clock. `Advance` lets time pass; the others change only the calendar.
    static void Advance(double seconds);
    static void Skip(TimeSpan span);
    static void Set(DateTime now); // local time, unless its kind is UTC
    static void SetUtcOffset(TimeSpan offset);
};

} // namespace engine
