/*
 * Feeds replacement texts to the table manager through Resources::Override and checks which tables
 * are loaded afterwards. A full load goes through LoadAllCSVData, which throws a CSVError naming
 * the broken table and calls back only on success; UpdateCSVData replaces a single table from a
 * text. The manager is a shared instance, so what one step loads is still there for the next.
 */
#include "data/csv/csv_data_manager.h"

#include <gmock/gmock.h>

#include "data/csv/parse_utility.h"
#include "data/queries/key_value_info_utility.h"
#include "engine/assets/assets.h"
#include "support/log_capture.h"

namespace KVRT {
namespace {

using CSVType = CSVDataManager::CSVType;

TEST(CSVDataManager, ABrokenTableStopsTheLoadUntilItIsMended) {
    auto& tables = CSVDataManager::Instance();
    // The second line of a table is its type row, not data, so "a,b" is skipped and RATE is the
    // only record.
    Resources::Override("CSVData/KeyValueInfo", "Key,Value\na,b\nRATE,12.5");
    Resources::Override("CSVData/TowerInfo", "Index,Use\nint");
    int completions = 0;
    const auto load = [&] { tables.LoadAllCSVData([&completions] { ++completions; }); };

    EXPECT_THAT(load, testing::ThrowsMessage<CSVError>(testing::HasSubstr("CSVData/TowerInfo")));
    EXPECT_TRUE(tables.MUSICINFO.IsLoaded());
    // The tables load in a fixed order: music comes before the broken tower table and is kept,
    // recipes come after it and are never reached.
    EXPECT_FALSE(tables.TOWERINFO.IsLoaded() || tables.RECIPEINFO.IsLoaded() || tables.LoadedDone());
    // The override already says 12.5, but a load that stopped half way must not serve it.
    EXPECT_EQ(KeyValueInfoUtility::GetValue<float>("RATE"), 0);

    Resources::Override("CSVData/TowerInfo", "Index\nint\n1");
    load();
    EXPECT_EQ(KeyValueInfoUtility::GetValue<float>("RATE"), 12.5f);
    // "12.5" is no whole number, so reading it as int gives 0 instead of a rounded 12.
    EXPECT_EQ(KeyValueInfoUtility::GetValue<int>("RATE"), 0);

    Resources::Override("CSVData/TowerInfo", std::nullopt);
    load();
    // Two of the three loads succeeded; the one that threw did not call back.
    EXPECT_EQ(completions, 2);
}

TEST(CSVDataManager, ANeededTableWithoutRowsOrWithTextForNumbersIsBroken) {
    const std::pair<const char*, std::string> cases[] = {
        {"CSVData/MusicInfo", ""},
        {"CSVData/MusicInfo", "Index,Use\nint,bool\n"},
        {"CSVData/PlayerLevel", "Level,NextLevelUpExp\nint,int\n1,lots"},
        // Without rows the daily gift and the wheel would promise what they cannot give.
        {"CSVData/DailyReward", "Index,RewardType,Count\nint,int,int"},
        {"CSVData/RouletteInfo", "Index,RewardType,RewardValue\nint,int,int\n"},
        // A price below zero would pay the player for buying.
        {"CSVData/TowerInteriorInfo", "Index,Cost\nint,int\n1,-1000"},
        {"CSVData/Shop", "Index,Price\nint,int\n1,-5"},
        {"CSVData/KeyValueInfo", "Key,Value\nstring,string\nPLAY_USE_GOLD,-10"},
    };
    for (const auto& [table, text] : cases) {
        // The text in use is put back after each case. Otherwise a table broken earlier could stop
        // the next load first, and the error would name the wrong table.
        const auto shipped = Resources::Text(table);
        Resources::Override(table, text);
        EXPECT_THAT([] { CSVDataManager::Instance().LoadAllCSVData(); },
                    testing::ThrowsMessage<CSVError>(testing::HasSubstr(table)))
            << text;
        EXPECT_FALSE(CSVDataManager::Instance().LoadedDone());
        Resources::Override(table, shipped);
    }
    // A table that may be empty still loads so.
    Resources::Override("CSVData/TutorialData", "Index\nint");
    CSVDataManager::Instance().LoadAllCSVData();
    EXPECT_EQ(CSVDataManager::Instance().TUTORIALDATA.Count(), 0);
    // A single update obeys the same rule as the full load: a player level table without rows is
    // refused.
    EXPECT_THROW(CSVDataManager::Instance().UpdateCSVData(CSVType::PlayerLevel, "Level\nint"), CSVError);
}

TEST(CSVDataManager, ReplacesOnlyTheTablesMeantForItAndKeepsOldRowsAlive) {
    auto& tables = CSVDataManager::Instance();
    tables.UpdateCSVData(CSVType::RouletteInfo, "Index\nint\n1\n2");
    // This pointer is read again after the table has been replaced, so rows handed out earlier
    // must outlive the replacement.
    const auto* held = tables.ROULETTEINFO.Last();
    tables.UpdateCSVData(CSVType::RouletteInfo, "Index\nint\n7");
    // The unclosed quote before 9 breaks the text after a sound row 8. The table still holds 7
    // afterwards, because new rows take effect only once the whole text has been read.
    EXPECT_THROW(tables.UpdateCSVData(CSVType::RouletteInfo, "Index\nint\n8\n'9"), CSVError);
    ASSERT_EQ(tables.ROULETTEINFO.Count(), 1);
    EXPECT_EQ(tables.ROULETTEINFO.Last()->Index, 7);
    EXPECT_EQ(held->Index, 2);

    // Shop is not among the tables that can be updated this way: the call logs an error and leaves
    // the table unloaded instead of throwing.
    const test::ExpectedError error("[CSV]: Updating Shop is not setup");
    tables.UpdateCSVData(CSVType::Shop, "Index\nint\n1");
    EXPECT_FALSE(tables.SHOPINFO.IsLoaded());
}

} // namespace
} // namespace KVRT
