/*
 * Rows of the reward tables: bonus and material boxes, the attendance cycle and the wheel. A box
 * row only lists numbers, while separate reward rows hold what is given and how much, so opening a
 * box takes a second lookup. Kinds of reward are `int` codes of `RewardType`, except that material
 * boxes name a material by index.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "data/csv/csv_column_attribute.h"
#include "data/tables/reward_type.h"

namespace KVRT {

// Has no `None`, so a `BoxType` left at 0 already means `Normal`.
BOOST_DEFINE_ENUM_CLASS(BonusBoxType, Normal)

struct BonusBoxCSVData {
    int Index = 0;
    int BoxType = 0; // BonusBoxType
    std::vector<int> RewardList;

    // Pairs a member with its other name. The first of each pair must match the member's spelling,
    // which the compiler does not check.
    static constexpr CSVColumnAttribute Columns[] = {{"BoxType", "Type"}, {"RewardList", "BonusBoxRewardList"}};
};
BOOST_DESCRIBE_STRUCT(BonusBoxCSVData, (), (Index, BoxType, RewardList))

struct BonusBoxRewardCSVData {
    int Index = 0;
    int RewardType = 0;
    int Value = 0;
    int Min = 0;
    int Max = 0;

    static constexpr std::string_view Amounts[] = {"Value", "Min", "Max"};
};
BOOST_DESCRIBE_STRUCT(BonusBoxRewardCSVData, (), (Index, RewardType, Value, Min, Max))

struct MaterialBoxCSVData {
    int Index = 0;
    std::vector<int> MaterialBoxRewardList;
};
BOOST_DESCRIBE_STRUCT(MaterialBoxCSVData, (), (Index, MaterialBoxRewardList))

struct MaterialBoxRewardCSVData {
    int Index = 0;
    int MaterialIndex = 0;
    int Value = 0;
    // Since `Max` is inclusive, bounds of 2 and 4 allow 2, 3 or 4, and equal bounds fix the
    // amount.
    int Min = 0;
    int Max = 0; // inclusive

    static constexpr std::string_view Amounts[] = {"Value", "Min", "Max"};
};
BOOST_DESCRIBE_STRUCT(MaterialBoxRewardCSVData, (), (Index, MaterialIndex, Value, Min, Max))

// One day of the attendance cycle.
struct DailyRewardCSVData {
    int Index = 0;
    int RewardType = 0;
    int Count = 0;
    // The VIP reward has its own kind as well as its own count, so it need not be a multiple of
    // the normal one.
    int VipRewardType = 0;
    int VipCount = 0;

    static constexpr std::string_view Amounts[] = {"Count", "VipCount"};
};
BOOST_DESCRIBE_STRUCT(DailyRewardCSVData, (), (Index, RewardType, Count, VipRewardType, VipCount))

// One slot of the wheel.
struct RouletteInfoCSVData {
    int Index = 0;
    int rewardType = 0;
    int rewardValue = 0;
    float rouletRotationDelayMin = 0;
    float rouletRotationDelayMax = 0;
    // A weight counts only relative to the other slots: weights of 1 and 3 win a quarter and three
    // quarters of the time. Changing one slot therefore shifts the chances of all.
    int RouletRate = 0; // winning weight
    // The slot's arc is stored apart from its weight, so its size on the wheel need not match its
    // chance.
    float RouletMinDegree = 0;
    float RouletMaxDegree = 0;

    static constexpr std::string_view Amounts[] = {"rewardValue", "RouletRate"};
};
BOOST_DESCRIBE_STRUCT(RouletteInfoCSVData, (),
                      (Index, rewardType, rewardValue, rouletRotationDelayMin, rouletRotationDelayMax, RouletRate,
                       RouletMinDegree, RouletMaxDegree))

} // namespace KVRT
