/*
 * Rows of the mission tables: daily missions and their rewards, stamp boards, challenges and the
 * marble board. Each row is a plain struct whose members are described to Boost.Describe, and
 * coded columns are held as `int`. Rows refer to one another by index, as a stamp board does to
 * its rewards. `Amounts` picks out some numeric members by name.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "data/csv/csv_column_attribute.h"
#include "data/tables/mission_types.h"
#include "data/tables/reward_type.h"

namespace KVRT {

// One daily mission.
struct MissionInfoCSVData {
    int Index = 0;
    int MissionGroupType = 0;
    int Grade = 0;
    // Inside this struct the member hides the enum of the same name, so the enum has to be
    // qualified here.
    int MissionType = 0;
    int MissionValue = 0;
    std::string MissionName;
    std::string MissionDesc;

    // Plain strings that the compiler does not check against the members, unlike the names in the
    // describe list. Renaming a member means changing its entry here too.
    static constexpr std::string_view Amounts[] = {"MissionValue"};
};
BOOST_DESCRIBE_STRUCT(MissionInfoCSVData, (),
                      (Index, MissionGroupType, Grade, MissionType, MissionValue, MissionName, MissionDesc))

struct MissionRewardInfoCSVData {
    int Index = 0;
    int Grade = 0;
    // A `RewardType` code; 0 is `None`, so a row left at its defaults grants nothing by kind.
    int RewardType = 0;
    int RewardValue = 0;

    static constexpr std::string_view Amounts[] = {"RewardValue"};
};
BOOST_DESCRIBE_STRUCT(MissionRewardInfoCSVData, (), (Index, Grade, RewardType, RewardValue))

// One stamp board.
struct StampMissionInfoCSVData {
    // The `Order` of the board that repeats after the last one.
    static constexpr int RepeatingOrder = 10000;

    int Index = 0;
    int Order = 0;
    std::string IconName;
    int StampThemaIndex = 0;
    std::vector<int> Rewards; // a MissionRewardInfo index for each stamp
    int RewardCollection = 0; // the recipe that a full board grants, or 0
};
// `RepeatingOrder` stays out of this list because it is a constant of the type and not a value of
// the row.
BOOST_DESCRIBE_STRUCT(StampMissionInfoCSVData, (), (Index, Order, IconName, StampThemaIndex, Rewards, RewardCollection))

struct ChallengeItemCSVData {
    int Index = 0;
    int RewardType = 0;
    int ShopIndex = 0;
    std::string ItemName;
    std::string ItemDesc;
    // The one amount in these rows that is a `float`, so code that goes through `Amounts` has to
    // handle both number types.
    float Value = 0;

    static constexpr std::string_view Amounts[] = {"Value"};
};
BOOST_DESCRIBE_STRUCT(ChallengeItemCSVData, (), (Index, RewardType, ShopIndex, ItemName, ItemDesc, Value))

struct ChallengeMissionInfoCSVData {
    int Index = 0;
    int Level = 0;
    int RewardGrade = 0;
    float MinBpm = 0;
    float MaxBpm = 0;
    float MinScoreRatio = 0;
    float MaxScoreRatio = 0;
    int MusicCount = 0;

    static constexpr std::string_view Amounts[] = {"MusicCount"};
};
BOOST_DESCRIBE_STRUCT(ChallengeMissionInfoCSVData, (),
                      (Index, Level, RewardGrade, MinBpm, MaxBpm, MinScoreRatio, MaxScoreRatio, MusicCount))

// One cell of the marble board.
struct MarbleMissionInfoCSVData {
    int Index = 0;
    // A `MarbleEventType` code, which decides how the value below is read.
    int MarbleEventType = 0;
    int MarbleEventValue = 0; // the longest warp of a portal
    int RewardType = 0;
    int RewardValue = 0;

    static constexpr std::string_view Amounts[] = {"RewardValue"};
};
BOOST_DESCRIBE_STRUCT(MarbleMissionInfoCSVData, (), (Index, MarbleEventType, MarbleEventValue, RewardType, RewardValue))

} // namespace KVRT
