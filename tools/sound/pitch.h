#pragma once

#include "sound/wave.h"

namespace sound {

// How far a mono note lies above a MIDI key in cents, searched within a semitone either way.
double CentsFromKey(const Wave& note, int key);

} // namespace sound
