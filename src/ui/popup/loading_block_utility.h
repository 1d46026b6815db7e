#pragma once

#include <vector>

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace KVRTUtility {

// Blocks all input on behalf of `callObj`. The first request's time-out governs those that join it.
class LoadingBlockUtility {
public:
    using Conditions = std::vector<Callback<bool()>>;

    static constexpr float loadingTimeout = 60;

    // Until every condition holds. A time-out of 0 or less is none.
    static void Loading(NodeArg callObj, Conditions conditions);
    static void Loading(NodeArg callObj, float timeout, Conditions conditions);
    // Until the routine ends.
    static void Loading(NodeArg callObj, Routine conditions);
    // For `seconds` of game time: a wait that a tap has begun shows from the next frame on.
    static void LoadingFor(NodeArg callObj, float seconds);

    // Lifts every request.
    static void CloseLoading();
    static bool IsLoading();
};

} // namespace KVRTUtility
