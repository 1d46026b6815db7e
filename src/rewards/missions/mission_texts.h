#pragma once

#include <string>

#include "core/namespaces.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace KVRT {

// A score against its goal, each in its colour; "-" before any score.
std::string ScoreAgainstGoal(int score, int goal, Color scoreColor, Color goalColor);
// The caption of a countdown and the time left: hours, minutes and seconds, or from a day on days, hours and minutes.
std::string RemainTimeText(int seconds, bool withDays);

} // namespace KVRT
