/*
 * Picks the grades for notes that play themselves. SetPerfectRate prepares lists in which the
 * number of copies of a grade is its weight, and GetAutoJudgement draws from the one that suits
 * AutoState.
 */
#include "gamemode/clock/auto_play_utility.h"

#include "engine/base/random.h"

namespace KVRTUtility {

using enum JudgeMent;

void AutoPlayUtility::SetPerfectRate(float rate) {
    _perfectRate = rate;
    if (rate <= 0) return;

    const int percent = int(rate * 100);
    const auto fill = [&](std::vector<JudgeMent>& list, std::initializer_list<JudgeMent> others) {
        list.assign(percent, Perfect);
        if (rate >= 1) return;
        // The extra round makes up for the remainder of the division. A rate of 0.5 gives 50
        // Perfect, and for three other grades 50 / 3 + 1 = 17 rounds, or 51 entries.
        for (int rounds = (100 - percent) / int(others.size()) + 1; rounds > 0; --rounds) {
            list.insert(list.end(), others);
        }
    };
    fill(_perfectGreat, {Great});
    fill(_perfectGreatBad, {Great, Good});
    fill(_random, {Great, Good, Miss});
}

JudgeMent AutoPlayUtility::GetAutoJudgement() {
    switch (AutoState) {
        case AutoPlayState::AllPerfect: return Perfect;
        case AutoPlayState::PerfectGreat: return Draw(_perfectGreat, Great, Perfect);
        case AutoPlayState::PerfectGreatBad: return Draw(_perfectGreatBad, Good, Perfect);
        case AutoPlayState::GreatBad: return Draw(_perfectGreatBad, Good, Great);
        case AutoPlayState::Random: return Draw(_random, Miss, Perfect);
        default: return Miss;
    }
}

JudgeMent AutoPlayUtility::Draw(const std::vector<JudgeMent>& weighted, JudgeMent worst, JudgeMent best) {
    if (_perfectRate > 0) return weighted[Random::Range(0, int(weighted.size()))];
    // This relies on the grades being consecutive in the enum, from worst to best.
    return JudgeMent(Random::Range(int(worst), int(best) + 1));
}

} // namespace KVRTUtility
