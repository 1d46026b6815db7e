/*
 * Looks up rows of the material box, daily reward and roulette tables and draws the winning
 * roulette slot by weight. The getters take their table from Tables() on each call and keep
 * nothing between calls. The CheckEnumList methods go to the tables directly, since the accessors
 * hand out const references.
 */
#include "data/queries/reward_queries.h"

#include <algorithm>
#include <limits>

#include "data/queries/query_support.h"
#include "engine/base/random.h"

namespace KVRTUtility {

using namespace queries;

const Table<MaterialBoxCSVData>& MaterialBoxUtility::MaterialBoxTableData() {
    return Tables().MATERIALBOXINFO;
}

const Table<MaterialBoxRewardCSVData>& MaterialBoxUtility::MaterialBoxRewardTableData() {
    return Tables().MATERIALBOX_REWARDINFO;
}

const MaterialBoxCSVData* MaterialBoxUtility::GetMaterialBox(int index) {
    return ByIndex(MaterialBoxTableData(), index);
}

const MaterialBoxRewardCSVData* MaterialBoxUtility::GetMaterialRewardData(int index) {
    return ByIndex(MaterialBoxRewardTableData(), index);
}

int MaterialBoxUtility::GetMaterialBoxLastIndex() {
    // The row count doubles as the last index, which holds while boxes are numbered from 1 without
    // gaps.
    return MaterialBoxTableData().Count();
}

const Table<DailyRewardCSVData>& DailyRewardUtility::DailyRewardData() {
    return Tables().DAILYREWARD;
}

const DailyRewardCSVData* DailyRewardUtility::GetDailyReward(int index) {
    return OrBlank(DailyRewardData(), ByIndex(DailyRewardData(), index));
}

int DailyRewardUtility::GetDailyLastDay() {
    return DailyRewardData().Count();
}

void DailyRewardUtility::CheckEnumList() {
    DropUnknown<RewardType>(Tables().DAILYREWARD, &DailyRewardCSVData::RewardType, "DailyReward RemoveAt : ");
}

const Table<RouletteInfoCSVData>& RouletteInfoUtility::RouletteInfoTableData() {
    return Tables().ROULETTEINFO;
}

const RouletteInfoCSVData* RouletteInfoUtility::GetRouletteInfo(int index) {
    return ByIndex(RouletteInfoTableData(), index);
}

const RouletteInfoCSVData* RouletteInfoUtility::GetWinningRouletteInfo() {
    const auto& rows = RouletteInfoTableData();
    // Summed in 64 bits so that many large weights cannot overflow; a negative weight counts as
    // zero.
    std::int64_t total = 0;
    for (const auto* row : rows) total += std::max(0, row->RouletRate);
    // An empty table or one without weights ends here, before a draw from an empty range.
    if (total <= 0) return nullptr;

    // A plain weighted draw in the table's order: each slot owns as many of the numbers below the total as it weighs.
    std::int64_t draw = Random::Range(0, int(std::min<std::int64_t>(total, std::numeric_limits<int>::max())));
    // With weights 10, 0 and 30, a draw of 9 drops to -1 at the first slot; a draw of 10 reaches
    // 0, passes the weightless slot and goes negative at the third.
    for (const auto* row : rows) {
        draw -= std::max(0, row->RouletRate);
        if (draw < 0) return row;
    }
    return nullptr;
}

void RouletteInfoUtility::CheckEnumList() {
    DropUnknown<RewardType>(Tables().ROULETTEINFO, &RouletteInfoCSVData::rewardType, "RouletteInfo RemoveAt : ");
}

} // namespace KVRTUtility
