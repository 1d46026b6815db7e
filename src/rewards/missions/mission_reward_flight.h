#pragma once

#include "core/namespaces.h"
#include "data/tables/reward_type.h"
#include "engine/base/callback.h"
#include "engine/base/math.h"

namespace KVRT {

// Flies a mission's reward to the top bar; the row of materials and golden tickets shows while they fly. Kinds above
// `lastFlying` have no icon of their own. `landed` runs once they are there (at once with no icons), and must hold
// values, not a screen. `onPanel` counts the amount up on a dimmed panel first; without it the icons leave at once,
// for a screen that shows the amount itself.
void FlyMissionReward(RewardType type, int amount, Vec3 from, RewardType lastFlying, Action<> landed,
                      bool onPanel = true);

} // namespace KVRT
