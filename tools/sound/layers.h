#pragma once

#include "sound/recipe.h"
#include "sound/synth.h"

namespace sound {

// The mono layers of an effect, each at whatever level it comes out.

// Notes of a sound-font instrument, one after another.
Wave PlayLayer(const RecipeLine& line, Synth& synth, double seconds);

// A gliding sine.
Wave ToneLayer(const RecipeLine& line);

// Noise through a gliding band filter: whooshes, rumbles, crackles.
Wave NoiseLayer(const RecipeLine& line);

} // namespace sound
