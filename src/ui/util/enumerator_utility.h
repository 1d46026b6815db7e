#pragma once

#include "core/namespaces.h"
#include "engine/base/callback.h"
#include "engine/routine/routine.h"

namespace KVRTUtility {

class EnumeratorUtility {
public:
    // Waits `WaitSecond::Get(duration)`, then calls `act`.
    static Routine WaitForSecond(Action<> act, float duration);
};

} // namespace KVRTUtility
