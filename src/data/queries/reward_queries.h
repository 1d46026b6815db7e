#pragma once

#include "data/tables/reward_records.h"
#include "data/tables/table.h"

namespace KVRTUtility {

class MaterialBoxUtility {
public:
    static const Table<MaterialBoxCSVData>& MaterialBoxTableData();
    static const Table<MaterialBoxRewardCSVData>& MaterialBoxRewardTableData();
    static const MaterialBoxCSVData* GetMaterialBox(int index);
    static const MaterialBoxRewardCSVData* GetMaterialRewardData(int index);
    static int GetMaterialBoxLastIndex();
};

class DailyRewardUtility {
public:
    static const Table<DailyRewardCSVData>& DailyRewardData();
    // A blank row for an unknown day; null only before the table is loaded.
    static const DailyRewardCSVData* GetDailyReward(int index);
    static int GetDailyLastDay();
    static void CheckEnumList();
};

// A slot's share of the wheel's weight: `Min` is the running total up to and including it, `Max` its own weight.
struct RateRange {
    float Min = 0;
    float Max = 0;
};

struct RateInfo {
    int Index = 0;
    RateRange Range;
};

class RouletteInfoUtility {
public:
    static const Table<RouletteInfoCSVData>& RouletteInfoTableData();
    static const RouletteInfoCSVData* GetRouletteInfo(int index);
    // Draws a slot in proportion to its weight; null when no slot weighs anything.
    static const RouletteInfoCSVData* GetWinningRouletteInfo();
    static void CheckEnumList();
};

} // namespace KVRTUtility
