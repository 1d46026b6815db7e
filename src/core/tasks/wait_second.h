#pragma once

#include "core/namespaces.h"
#include "engine/routine/routine.h"

namespace KVRT {

// Waits in scaled time, cut down to tenths of a second. Many of the game's timings depend on that cut.
class WaitSecond {
public:
    static Wait EndOfFrame() { return Wait::EndOfFrame(); }
    static Wait PhysicsStep() { return Wait::PhysicsStep(); }

    // One frame for 0 or less; exact from 10.1 s on.
    static Wait Get(float time);
};

} // namespace KVRT
