#pragma once

#include <cstddef>

#include "engine/routine/routine.h"

namespace engine {

// Runs every routine, in the order they were started. Components and the frame loop are its only callers.
class Scheduler {
public:
    enum class Moment { Frame, EndOfFrame, PhysicsStep };

    // Runs the first step before it returns.
    static Task Start(const Object& host, Routine routine);
    static void StopAll(const Object& host);
    static void Resume(Moment moment);
    static std::size_t LiveCount();
};

} // namespace engine
