/*
 * Stateless formulas that turn clock time into a measure index and a position, and a touch's
 * position into a grade.
 */
#include "gamemode/clock/game_mode_utility.h"

#include <algorithm>
#include <cmath>

namespace KVRTUtility {

int GameModeUtility::GetMadiProgress(float currentTime, float startTime, float onceBeatTime) {
    return currentTime < startTime ? 0 : int((currentTime - startTime) / onceBeatTime);
}

float GameModeUtility::GetCompactCheckBeat(float currentTime, float startTime, float onceBeatTime) {
    return currentTime < startTime ? 0 : Mod(currentTime - startTime, onceBeatTime) / onceBeatTime;
}

float GameModeUtility::Mod(float x, float y) {
    return std::fmod(x, y);
}

float GameModeUtility::GetDivideBeat(float beat, int divideCount) {
    // Gives the position within one division: beat 0.6 with 4 divisions leaves 0.1 of a measure,
    // which is 0.4 of a quarter.
    return Mod(beat, 1 / float(divideCount)) * float(divideCount);
}

double GameModeUtility::GetSinBeat(float beat) {
    return std::sin(beat * PI);
}

JudgeMent GameModeUtility::GetJudgement(float beat, std::span<const JudgeMentValue> values) {
    // Closeness is 1 in the middle of the window and 0 at either edge; a beat of 0.4 gives 0.8.
    const float closeness = std::abs((0.5f - std::abs(beat - 0.5f)) * 2);
    JudgeMent best = JudgeMent::Miss;
    for (const JudgeMentValue& grade : values) {
        const float needed = beat < 0.5f ? grade.FrontJudgementValue : grade.BackJudgementValue;
        // Taking the maximum makes the order of the table irrelevant.
        if (closeness >= needed) best = std::max(best, grade.Judgement);
    }
    return best;
}

} // namespace KVRTUtility
