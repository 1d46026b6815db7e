#include "data/queries/reward_queries.h"

#include "core/util/list_extension.h"
#include "data/queries/query_support.h"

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
    constexpr float kRateScale = 100000;
    const auto& rows = ListExtension::Shuffle(Tables().ROULETTEINFO.Order());

    std::vector<RateInfo> rates;
    float total = 0;
    for (const auto* row : rows) {
        if (row->RouletRate <= 0) continue;
        total += float(row->RouletRate);
        rates.push_back({row->Index, {total / kRateScale, float(row->RouletRate) / kRateScale}});
    }
    if (rates.empty()) return RouletteInfoTableData().ByNumber(1);

    const float draw = Random::Range(0.f, total) / kRateScale;
    const auto winner = std::ranges::find_if(rates, [&](const RateInfo& rate) { return rate.Range.Min > draw; });
    return GetRouletteInfo(winner == rates.end() ? rates.back().Index : winner->Index);
}

void RouletteInfoUtility::CheckEnumList() {
    DropUnknown<RewardType>(Tables().ROULETTEINFO, &RouletteInfoCSVData::rewardType, "RouletteInfo RemoveAt : ");
}

} // namespace KVRTUtility
