#pragma once

#include <optional>
#include <vector>

#include "data/state/mission_lists.h"

namespace KVRT {

// One roll of the marble board's die, made whole as it is thrown: the roll spent, the piece's cell, the start's ticket
// and fresh board when the move passes it, and the event of every cell it ends on (a warp's target too), all in one
// trade. The piece's walk only shows what this wrote, step by step.
struct MarbleRoll {
    struct Step {
        enum class Kind { Hop, PassStart, Land, Warp };
        Kind kind = Kind::Hop;
        int cell = 0;
        bool isWarp = false; // a landing that a warp led to
    };

    int dice = 0;
    int from = 0; // the piece's cell before the roll
    std::vector<Step> steps;
    // The board as the start laid it out, before the rest of the move changed it.
    std::vector<GameData::MarbleMissionInfo> freshBoard;
    bool renewsSong = false;
    // The cell it ends on pays on the player's answer, a claim of its own.
    std::optional<int> asksReward;
    // It ends on a die: a roll is owed again, thrown once the piece is there.
    bool rollsAgain = false;

    // Refused, changing nothing, without a roll owed.
    static std::optional<MarbleRoll> Make(int dice);
    // The reward cell under the piece that waits for its answer, as a kill or a page left during the walk leaves it.
    static std::optional<int> OpenReward();

private:
    void Move(int from, int to, bool isGoal);
    void Warp(int goal);
    void MarbleResult(int cell, bool isWarp);
    void PassStart();
    void Renew(int cell);
};

} // namespace KVRT
