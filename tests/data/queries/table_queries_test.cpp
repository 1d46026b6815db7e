/*
 * Fills tables with a few rows written as text and checks what the query utilities answer from
 * them. The tables, the player's state, the clock and the preferences are reached through globals,
 * so a test sets what its answers rest on before it asks. Random draws are repeated and judged by
 * their spread, and time passes only when a test moves the clock.
 */
#include <gmock/gmock.h>

#include "data/queries/bonus_box_utility.h"
#include "data/queries/fill_table.h"
#include "data/queries/mission_queries.h"
#include "data/queries/notification_queries.h"
#include "data/queries/player_level_utility.h"
#include "data/queries/reward_queries.h"
#include "data/queries/tower_queries.h"
#include "data/state/data_manager.h"
#include "engine/base/clock.h"
#include "engine/platform/preferences.h"
#include "services/config/config_records.h"
#include "support/log_capture.h"

namespace KVRT {
namespace {

using namespace test;
using testing::ElementsAre;

// Floor 500 lies past the last row and gets row 3, while floor 2 falls between rows 1 and 3 and
// gets nothing: the fallback does not cover holes in the table.
TEST(TowerQueries, TheLastCostRowServesEveryHigherFloor) {
    Fill(tables.TOWERCOSTINFO, "FloorLevel", "");
    EXPECT_FALSE(TowerCostInfoUtility::GetTowerCostInfo(1));

    Fill(tables.TOWERCOSTINFO, "FloorLevel", "1 3");
    EXPECT_EQ(TowerCostInfoUtility::GetTowerCostInfo(1)->FloorLevel, 1);
    EXPECT_EQ(TowerCostInfoUtility::GetTowerCostInfo(500)->FloorLevel, 3);
    EXPECT_FALSE(TowerCostInfoUtility::GetTowerCostInfo(2));
}

TEST(TowerQueries, ListsUnbuiltTowersAndAnswersABlankRowForAnUnknownOne) {
    EXPECT_FALSE(TowerInfoUtility::GetTowerInfoData(1));
    Fill(tables.TOWERINFO, "Index", "4 1 3 2");
    DataManager::PlayerInfo.TowerInfo.Clear();
    DataManager::PlayerInfo.TowerInfo.GetOrAddTowerInfo(3, 2);

    // Tower 3 is left out because the player has it, and tower 1 as well, although nothing here
    // adds it. The rest are sorted by index.
    EXPECT_THAT(Indexes(TowerInfoUtility::GetNextTowerList()), ElementsAre(2, 4));
    EXPECT_EQ(TowerInfoUtility::GetTowerInfoData(9)->Index, 0);
}

TEST(TowerQueries, SlotsComeInOrderWithTheirBonusMark) {
    // All three slots of tower 1 have CloneBonusReward 4, so the value beside it decides: only row
    // 1, at order 3, has one above zero. Row 3 ends before that column, and row 4 belongs to
    // another tower.
    Fill(tables.TOWERINTERIORINFO, "Index,TowerIndex,Order,BonusReward,CloneBonusReward,CloneBonusRewardValue",
         "1,1,3,0,4,2 2,1,1,4,4,0 3,1,2,0,4 4,2,9,1,1,1");
    EXPECT_THAT(Indexes(TowerInteriorInfoUtility::GetTowerInteriorsData(1)), ElementsAre(2, 3, 1));
    for (const int order : {1, 2, 3}) {
        EXPECT_EQ(TowerInteriorInfoUtility::IsBonusRewardInteriorData(1, order, false), order == 1);
        EXPECT_EQ(TowerInteriorInfoUtility::IsBonusRewardInteriorData(1, order, true), order == 3);
    }
}

TEST(Roulette, WinsInProportionToTheWeights) {
    Fill(tables.ROULETTEINFO, "Index,RouletRate", "1,50000 2,30000 3,20000 4,0");
    std::map<int, int> wins;
    for (int spin = 0; spin < 10000; ++spin) ++wins[RouletteInfoUtility::GetWinningRouletteInfo()->Index];
    // The weights sum to 100,000, so row 1 should win about 5000 of 10,000 spins. The standard
    // deviation is 50 there, and a margin of four of them keeps chance failures rare.
    EXPECT_NEAR(wins[1], 5000, 200);
    EXPECT_NEAR(wins[2], 3000, 200);
    EXPECT_NEAR(wins[3], 2000, 200);
    EXPECT_EQ(wins[4], 0);
    EXPECT_THAT(Indexes(tables.ROULETTEINFO.Order()), ElementsAre(1, 2, 3, 4)) << "the table keeps its order";

    Fill(tables.ROULETTEINFO, "Index,RouletRate", "3,0 2,0");
    EXPECT_EQ(RouletteInfoUtility::GetWinningRouletteInfo(), nullptr) << "nothing to win";
}

// Adding 5 to a box one short of full stops at the requirement: 19 + 5 gives 20, not 24. Each move
// must also empty the box, or the next round's first boxes would already fill it.
TEST(BonusBoxes, FillEachGiftAndRepeatTheLast) {
    for (const int required : {20, 20, 25, 25}) {
        BonusBoxUtility::AddBoxes(required - 1);
        EXPECT_FALSE(BonusBoxUtility::IsBoxFull());
        BonusBoxUtility::AddBoxes(5);
        EXPECT_TRUE(BonusBoxUtility::IsBoxFull());
        EXPECT_EQ(DataManager::BonusBoxInfo.BoxesCollected, required);
        BonusBoxUtility::MoveToNextGiftConfig();
    }
    EXPECT_EQ(DataManager::BonusBoxInfo.CurrentGiftConfigIndex, 1);

    DataManager::BonusBoxInfo.CurrentGiftConfigIndex = -7;
    EXPECT_EQ(BonusBoxUtility::GetCurrentGiftConfig()->requiredBoxes, 20);
}

TEST(MissionQueries, DrawsAmongTheRewardsOfAGrade) {
    Fill(tables.MISSION_REWARDINFO, "Index,Grade", "1,1 2,2 3,1");
    std::set<int> drawn;
    for (int i = 0; i < 50; ++i) drawn.insert(MissionRewardInfoUtility::GetMissionRewardInfoIndexbyGrade(1));
    EXPECT_THAT(drawn, ElementsAre(1, 3));
    EXPECT_EQ(MissionRewardInfoUtility::GetMissionRewardInfoIndexbyGrade(3), 0);
}

TEST(MissionQueries, TheRepeatingStampBoardIsNotTheLast) {
    EXPECT_EQ(StampMissionInfoUtility::GetStampMaxOrder(), 10000);
    Fill(tables.STAMPMISSIONINFO, "Order", "1 10000 3 2");
    EXPECT_EQ(StampMissionInfoUtility::GetStampMaxOrder(), 3);
}

TEST(CheckEnumList, DropsEveryRowWithAnUnknownCode) {
    // Type 18 and group 4 are the unknown codes. Rows 2, 3 and 4 go one after another, so a
    // removal that skipped the row sliding into the freed place would leave row 3 behind.
    Fill(tables.MISSIONINFO, "Index,MissionGroupType,MissionType", "1,3,17 2,1,18 3,1,18 4,4,1 5,1,1");
    Fill(tables.TOWERINTERIORINFO, "Index,CompleteReward", "1,'1,22,22' 2,'1,21'");
    const ExpectedError error("Info RemoveAt : ");
    MissionInfoUtility::CheckEnumList();
    TowerInteriorInfoUtility::CheckEnumList();

    EXPECT_THAT(Indexes(tables.MISSIONINFO.All()), ElementsAre(1, 5));
    EXPECT_THAT(Indexes(tables.TOWERINTERIORINFO.All()), ElementsAre(2));
}

TEST(PlayerLevels, ExperienceCarriesOverUpToTheHighestLevel) {
    using Progress = PlayerLevelUtility::Progress;
    Fill(tables.PLAYERLEVELINFO, "Level,NextLevelUpExp", "1,10 2,20 3,0 4,10 5,0");
    // 5 + 20 = 25 pays the 10 of level 1 and leaves 15, short of the 20 for level 2. A row that
    // asks for 0 ends the climb and drops the rest, so 999 stops at level 3.
    EXPECT_EQ(PlayerLevelUtility::AddExp(1, 5, 20), (Progress{2, 15}));
    EXPECT_EQ(PlayerLevelUtility::AddExp(1, 5, 999), (Progress{3, 0}));
    EXPECT_EQ(PlayerLevelUtility::AddExp(4, 0, 999), (Progress{5, 0}));
}

TEST(GiftWindows, OpenToTheMinuteOnEveryDay) {
    Fill(tables.NOTIFICATIONINFO, "Index,Use,Type,StartHour,StartMin,EndHour,EndMin",
         "1,true,1,9,50,11,10 2,true,1,12,0,12,30 3,false,1,0,0,23,59 4,true,5,0,0,23,59");
    NotificationInfoUtility::InitTimeData();

    // The end minute still counts: 12:30:59 is inside the window that ends at 12:30, and 12:31:00
    // is not. Rows 3 and 4 span the whole day but are switched off or of another type.
    const std::pair<const char*, int> cases[] = {
        {"09:49:59", 0}, {"10:05:00", 1}, {"12:00:00", 2}, {"12:30:59", 2}, {"12:31:00", 0}};
    for (const auto& [time, window] : cases) {
        Clock::Set(*DateTime::Parse(fmt::format("2026-03-09 {}", time)));
        DateTime start, end;
        const bool open = NotificationInfoUtility::GetVaildNotificationTime(start, end);
        EXPECT_EQ(open ? NotificationInfoUtility::GetCurrentNotificationIndex(start, end) : 0, window) << time;
        EXPECT_EQ(start.Date(), DateTime::Today());
    }
}

TEST(SoftLaunchReminders, CountFromTheFirstScheduleAndSkipWhatIsPast) {
    Fill(tables.NOTIFICATIONINFO, "Index,Use,Type,StartHour", "1,true,5,19 2,false,5,19 3,true,5,19");
    const DateTime firstEvening = DateTime::Today().AddHours(19);
    const auto daysOfRow = [&](int index) {
        std::vector<double> days;
        for (const auto& [row, due] : SoftLaunchNotifUtility::UpcomingReminders()) {
            if (row->Index == index) days.push_back((due - firstEvening).TotalDays());
        }
        return days;
    };
    EXPECT_THAT(daysOfRow(1), ElementsAre(1, 3, 7, 13, 21, 31, 43, 57, 73, 91));
    EXPECT_EQ(Preferences::Instance().GetString("LocalNotif.SoftLaunchData"), "134168400000000000");

    // Row 3 runs a day behind row 1, at 2, 4, 8, 14 and on. After five days 2 and 4 are past, so
    // the list starts at 8 and still has ten entries. A count from now would have begun again with
    // short gaps.
    Clock::Skip(TimeSpan::FromDays(5));
    EXPECT_THAT(daysOfRow(3), ElementsAre(8, 14, 22, 32, 44, 58, 74, 92, 112, 134));
}

TEST(SoftLaunchReminders, CountFromNowWhenTheStoredTimeIsUnreadable) {
    Fill(tables.NOTIFICATIONINFO, "Index,Use,Type,StartHour", "1,true,5,19");
    for (const auto* stored : {"soon", "-1", "9223372036854775807"}) {
        Preferences::Instance().SetString("LocalNotif.SoftLaunchData", stored);
        EXPECT_EQ(SoftLaunchNotifUtility::UpcomingReminders().at(0).due, DateTime::Today().AddHours(24 + 19)) << stored;
    }
}

} // namespace
} // namespace KVRT
