/*
 * Turns mission numbers into display strings: colours become hex tags around a score, and seconds
 * become two-digit fields behind a localised caption.
 */
#include "rewards/missions/mission_texts.h"

#include <algorithm>
#include <cmath>

#include "data/queries/language_utility.h"

namespace KVRT {
namespace {

std::string Hex(Color color) {
    // Clamping keeps each channel within 0 to 255 and so at two hex digits: 0.5 gives 127.5,
    // rounds to 128 and prints as 80.
    const auto byte = [](float channel) { return int(std::lround(std::clamp(channel, 0.f, 1.f) * 255)); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

std::string TwoDigits(int value) {
    return fmt::format("{:02}", value);
}

} // namespace

std::string ScoreAgainstGoal(int score, int goal, Color scoreColor, Color goalColor) {
    return fmt::format("<color=#{}>{}</color><color=#{}>/{}</color>", Hex(scoreColor),
                       score > 0 ? std::to_string(score) : std::string("-"), Hex(goalColor), goal);
}

std::string RemainTimeText(int seconds, bool withDays) {
    const std::string label = LanguageUtility::GetDescription("MISSION_REFRESH_TIME");
    // 90061 seconds read as 1 day and 01:01, with the odd second dropped.
    if (withDays && seconds >= 86400) {
        return fmt::format("{} {}{} {}:{}", label, seconds / 86400, LanguageUtility::GetDescription("DAY_TXT"),
                           TwoDigits(seconds / 3600 % 24), TwoDigits(seconds / 60 % 60));
    }
    // Hours do not wrap at 24 here: 90061 seconds without days read 25:01:01.
    return fmt::format("{} {}:{}:{}", label, TwoDigits(seconds / 3600), TwoDigits(seconds / 60 % 60),
                       TwoDigits(seconds % 60));
}

} // namespace KVRT
