/*
 * Rows for player levels, achievements, local notifications and title logos. They share no state;
 * each is a plain struct described to Boost.Describe, with coded columns mostly held as `int`.
 */
#pragma once

#include <string>
#include <string_view>

#include <boost/describe/class.hpp>

#include "data/csv/csv_column_attribute.h"
#include "data/tables/notification_category.h"

namespace KVRT {

struct PlayerLevelCSVData {
    // Identifies the row, in place of the `Index` that the other rows here have.
    int Level = 0;
    int NextLevelUpExp = 0;
    int MaxAp = 0;
    int RewardAp = 0;
    int RewardCoin = 0;

    static constexpr std::string_view Amounts[] = {"NextLevelUpExp", "MaxAp", "RewardAp", "RewardCoin"};
};
BOOST_DESCRIBE_STRUCT(PlayerLevelCSVData, (), (Level, NextLevelUpExp, MaxAp, RewardAp, RewardCoin))

BOOST_DEFINE_ENUM_CLASS(AchievementType, None, TowerComplete)

struct GameServiceInfoCSVData {
    int Index = 0;
    std::string GlobalID;
    // An `AchievementType` code. The member hides the enum of that name inside this struct.
    int AchievementType = 0;
    int NumberofSteps = 0;
};
BOOST_DESCRIBE_STRUCT(GameServiceInfoCSVData, (), (Index, GlobalID, AchievementType, NumberofSteps))

// A local notification; one of type `CommonNoty` is also a daily gift window.
struct NotificationInfoCSVData {
    int Index = 0;
    bool Use = false;
    int Type = 0; // NotificationCategory
    std::string Title;
    std::string Contents;
    // Hour and minute are separate columns, so 9 and 30 stand for 9:30, and the defaults give
    // midnight.
    int StartHour = 0;
    int StartMin = 0;
    int EndHour = 0;
    int EndMin = 0;
    bool Repeat = false;
};
BOOST_DESCRIBE_STRUCT(NotificationInfoCSVData, (),
                      (Index, Use, Type, Title, Contents, StartHour, StartMin, EndHour, EndMin, Repeat))

// The title logo of one language.
struct TitleBIInfoCSVData {
    int Index = 0;
    // The language is text here and not an enum number, so it has to be matched by name.
    std::string LanguageType;
    std::string FileName;
};
BOOST_DESCRIBE_STRUCT(TitleBIInfoCSVData, (), (Index, LanguageType, FileName))

} // namespace KVRT
