#pragma once

#include <vector>

#include "arranger/arrangement.h"

namespace arranger {

// Gives each stroke its lanes, so that they rise to the right with the melody and suit one thumb on each half.
void AssignLanes(std::vector<Stroke>& strokes, double secondsPerTick);

} // namespace arranger
