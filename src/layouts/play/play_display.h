// What the play scene shows around its notes. Each function wires what it builds into the game mode.
#pragma once

#include "layouts/play/play_field.h"

namespace KVRT::play_field {

// The theme and the lanes.
void BuildScenery(const SceneParts& parts);
// Score, stars, bonus counters, the challenge gauge and items, banners and the holds' score labels.
void BuildDisplay(const SceneParts& parts);
void BuildPauseScreen(const SceneParts& parts);
// The templates of the result, continue, quit and try-again popups.

} // namespace KVRT::play_field
