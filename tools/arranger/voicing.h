#pragma once

#include "sound/tune.h"

// In an authoring file one velocity chooses both a sample's layer and its volume, and not in rising order.
namespace arranger {

constexpr int kLowestKey = 36;
constexpr int kHighestKey = 96;

// Picks the layer that rings just long enough for a note that sings for `seconds`.
int MelodyVelocity(const sound::TuneNote& note, double seconds);

// Softer the more notes sound `together`, but at full volume when the player's own tap plays it.
int AccompanimentVelocity(const sound::TuneNote& note, int together, bool tapped);

} // namespace arranger
