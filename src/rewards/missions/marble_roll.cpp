/*
 * Resolves a whole die roll on the marble board against the stored mission data and records it as
 * an ordered list of steps to be shown afterwards. Control runs from Make through Move to
 * MarbleResult, which a portal can re-enter by way of Warp. The stored cell is written before its
 * landing is resolved, so the data is already final while the steps are still being played.
 */
#include "rewards/missions/marble_roll.h"

#include <algorithm>

#include "data/play_data/trade.h"
#include "data/queries/mission_queries.h"
#include "data/state/data_manager.h"
#include "engine/base/random.h"
#include "rewards/missions/marble_mission_controller.h"
#include "rewards/missions/mission_manager.h"

namespace KVRT {
namespace {

constexpr int kCells = MarbleMissionController::kCells;

GameData::MissionInfoData& Missions() {
    return DataManager::MissionInfo;
}

const GameData::MarbleMissionInfo* Record(int cell) {
    return Missions().MarbleMissionInfo.GetMissionInfo(cell);
}

} // namespace

std::optional<MarbleRoll> MarbleRoll::Make(int dice) {
    MarbleRoll roll{.dice = dice, .from = Missions().CurMarbleIndex};
    Trade trade;
    trade.Require(Missions().IsGetDice && dice >= 1).Write([&roll] {
        // Spent before the move, because landing on a Dice cell sets it again and clearing it
        // later would lose that extra roll.
        Missions().SetDice(false);
        roll.Move(roll.from + 1, roll.from + roll.dice, false);
    });
    if (trade.Make() != PlayDataResult::Success) return std::nullopt;
    return roll;
}

std::optional<int> MarbleRoll::OpenReward() {
    const int cell = Missions().CurMarbleIndex;
    const auto* record = Record(cell);
    // A die in hand rules out a pending prize, since every landing clears the die and a Reward
    // landing leaves its cell incomplete.
    if (Missions().IsGetDice || !record || record->IsComplete) return std::nullopt;
    if (MarbleEventType(record->MarbleEventType) != MarbleEventType::Reward) return std::nullopt;
    return cell;
}

// A move past the last cell goes on from the start, which it pays for on the way.
void MarbleRoll::Move(int from, int to, bool isGoal) {
    for (int n = from;; ++n) {
        // Tested before the wrap, so a roll ending exactly on 23 lands there. From 22 with a 4,
        // the call is Move(23, 26): it hops to 23, wraps to Move(0, 2), passes the start and lands
        // on 2.
        if (n > to) {
            Missions().SetCurMarbleIndex(to);
            if (Record(to)) MarbleResult(to, false);
            return;
        }
        if (n == kCells) return Move(0, to - kCells, true);
        // A cell without a record gets no hop but still uses up a pip.
        if (!Record(n)) continue;
        steps.push_back({.kind = Step::Kind::Hop, .cell = n});
        if (isGoal && n == 0) PassStart();
    }
}

void MarbleRoll::Warp(int goal) {
    Missions().SetCurMarbleIndex(goal);
    steps.push_back({.kind = Step::Kind::Warp, .cell = goal});
    if (Record(goal)) MarbleResult(goal, true);
}

// Reads the record unchecked, so callers must first make sure the cell has one.
void MarbleRoll::MarbleResult(int cell, bool isWarp) {
    Missions().SetDice(false);
    steps.push_back({.kind = Step::Kind::Land, .cell = cell, .isWarp = isWarp});
    switch (MarbleEventType(Record(cell)->MarbleEventType)) {
        case MarbleEventType::Reward: asksReward = cell; return;
        case MarbleEventType::Dice:
            Missions().MarbleMissionInfo.SetMarbleMissionComplete(cell);
            Missions().SetDice(true);
            rollsAgain = true;
            return;
        case MarbleEventType::Portal: {
            Missions().MarbleMissionInfo.SetMarbleMissionComplete(cell);
            const auto* row = MarbleMissionInfoUtility::GetMarbleMissionInfoData(cell);
            // With a reach of 6 on cell 20 the draw is 1 to 6, and a 5 gives 25, cut to 23.
            const int reach = std::max(1, row ? row->MarbleEventValue : 1);
            // A portal never carries the piece past the start, nor off the board; one on the last cell goes nowhere.
            const int target = std::min(cell + Random::Range(1, reach + 1), kCells - 1);
            if (target == cell) return Renew(cell);
            // The target is always further on, so a chain of portals ends at the last cell at the
            // latest.
            return Warp(target);
        }
        default: return Renew(cell);
    }
}

// One golden ticket, and a fresh board under the piece for the rest of the move.
void MarbleRoll::PassStart() {
    auto& player = DataManager::PlayerInfo;
    Missions().SetMarbleMissionComplete(true);
    player.SetRealGoldenTicket(player.RealGoldenTicket + 1);
    MissionManager::Instance().InitMarbleMission();
    const auto& board = Missions().MarbleMissionInfo.MarbleMissionInfoList();
    // Copied now, before the landing can mark one of the new cells complete.
    freshBoard.assign(board.begin(), board.end());
    renewsSong = true;
    steps.push_back({.kind = Step::Kind::PassStart});
}

// The cell's song mission is used up: a new song.
void MarbleRoll::Renew(int cell) {
    MissionManager::Instance().RefreshMarbleMusicMission();
    Missions().MarbleMissionInfo.SetMarbleMissionComplete(cell);
    renewsSong = true;
}

} // namespace KVRT
