#pragma once

#include <vector>

#include "gamemode/clock/game_state.h"

namespace KVRTUtility {

enum class AutoPlayState { None, AllPerfect, PerfectGreat, PerfectGreatBad, GreatBad, Random, Max };

// A developer's aid: while it is on, the notes play themselves.
class AutoPlayUtility {
public:
    static inline bool IsAutoPlay = false;
    static inline AutoPlayState AutoState = AutoPlayState::None;
    static inline int MissCount = 0;

    // The share of perfect grades; at 0 all the grades of a state are equally likely.
    static float PerfectRate() { return _perfectRate; }
    static void SetPerfectRate(float rate);
    static JudgeMent GetAutoJudgement();

private:
    static JudgeMent Draw(const std::vector<JudgeMent>& weighted, JudgeMent worst, JudgeMent best);

    static inline float _perfectRate = 0;
    static inline std::vector<JudgeMent> _perfectGreat, _perfectGreatBad, _random;
};

} // namespace KVRTUtility
