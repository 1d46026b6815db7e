#pragma once

#include <span>

#include "gamemode/chart/tick_units.h"
#include "gamemode/clock/game_state.h"

namespace KVRTUtility {

// One grade of a judgement table: how close to the window's middle a touch must be, before it and after it.
struct JudgeMentValue {
    JudgeMent Judgement = JudgeMent::Miss;
    float FrontJudgementValue = 0;
    float BackJudgementValue = 0;
};

// Timing formulas.
class GameModeUtility : public TickUnits {
public:
    static constexpr double PI = 3.14159265358979;
    static constexpr double HALF_PI = 1.5707963267949;

    // Seconds in a measure.
    static float BPM2BeatTime(float bpm) { return 240 / bpm; }
    // The measure's index, and the position within it from 0 to 1.
    static int GetMadiProgress(float currentTime, float startTime, float onceBeatTime);
    static float GetCompactCheckBeat(float currentTime, float startTime, float onceBeatTime);
    static float Mod(float x, float y);
    static float GetDivideBeat(float beat, int divideCount);
    static double GetSinBeat(float beat);
    // The best grade that a touch at `beat`, from 0 to 1 within the window, earns.
    static JudgeMent GetJudgement(float beat, std::span<const JudgeMentValue> values);
};

} // namespace KVRTUtility
