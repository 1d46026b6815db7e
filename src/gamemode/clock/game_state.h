#pragma once

#include "core/namespaces.h"

namespace KVRTUtility {

enum class GameState { State_None, State_Play, State_Stop, State_End };

// Note play answers only `Perfect` and `Miss`.
enum class JudgeMent { Invalid = -1, Miss, Good, Great, Perfect, Max };

} // namespace KVRTUtility
