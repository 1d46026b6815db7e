/*
 * Checks the rules that the saved player's state keeps: what a new date renews, how boosts and
 * waits run out, which records survive a worse result, and how older saves are repaired. The tests
 * set the device clock or replace table rows first, then call the player's methods and read the
 * state back. Several of those methods change the state they report on, so the order of calls
 * within a test matters. The last test turns to the chart of the selected song and what is kept
 * when loading fails.
 */
#include "core/assets/addressable_loader.h"
#include "data/player_fixture.h"
#include "data/queries/notification_queries.h"
#include "engine/assets/assets.h"
#include "gamemode/chart/guitar_json_data.h"

namespace KVRT {
namespace {

using PlayerState = PlayerFixture;

TEST_F(PlayerState, ANewDayIsAnyOtherLocalDate) {
    Tune("DAILY_TICKET_BOOST_AD_COUNT", 3);
    Tune("DAILY_ANGEL_AD_COUNT", 4);
    // At 00:30 local time on 1 March it is still 28 February in UTC, so a comparison of UTC dates
    // would give wrong answers here.
    Clock::SetUtcOffset(TimeSpan::FromHours(9));
    // The date decides, not the hours passed: 23:59:59 is the same day, and midnight one second
    // later is a new one. The last two share the day number 1 with the start and differ in month
    // or year, so comparing day numbers alone would miss them.
    const std::pair<DateTime, bool> returns[] = {
        {{2026, 3, 1, 23, 59, 59}, false}, {{2026, 3, 2}, true}, {{2026, 4, 1, 12}, true}, {{2027, 3, 1, 12}, true}};
    for (const auto& [when, isNewDay] : returns) {
        SCOPED_TRACE(when.ToString());
        // Each round starts again from the claim, since the checks below refill the counts.
        Clock::Set({2026, 3, 1, 0, 30});
        player.NextDailyRewardUseTime = player.FreeRouletteUseTime = player.NextShopInduceOpenTime = DateTime::Now();
        player.ADTicketBoostTime = player.ADAngelWingTime = DateTime::Now();
        player.IsGetDailyReward = player.IsUseFreeRoulette = true;
        player.ADTicketBoostCount = player.ADAngelWingCount = 0;
        player.FirstOpenTime = "2026.03.01";

        Clock::Set(when);
        // These two calls do the refilling, so they come before the counts are read: from 0 to the
        // tuned 3 and 4 on a new day, and not at all on the same one.
        player.CheckADTicketBoostCount();
        player.CheckADAngelWingCount();
        EXPECT_EQ(player.IsVaildDailyRewardUse(), isNewDay);
        EXPECT_EQ(player.IsVaildFreeRouletUse(), isNewDay);
        EXPECT_EQ(player.IsVaildShopInduceOpen(), isNewDay);
        EXPECT_EQ(player.IsFirstDay(), !isNewDay);
        EXPECT_EQ(player.ADTicketBoostCount, isNewDay ? 3 : 0);
        EXPECT_EQ(player.ADAngelWingCount, isNewDay ? 4 : 0);
    }
}

TEST_F(PlayerState, ABoostExtendsWhileItRunsAndRestartsAfterwards) {
    player.AngelWingTime = 20;
    player.AddAngelWingTime(30);
    EXPECT_EQ(player.AngelWingTime, 0);
    // The boost still runs, so 30 minutes are added to its end: 12:30 becomes 13:00. Counted from
    // now it would end at 12:40.
    Clock::Set({2026, 3, 1, 12, 10});
    player.AddAngelWingTime(30);
    EXPECT_EQ(player.AngelWingEndTime, DateTime(2026, 3, 1, 13));

    // The end at 13:00 has passed, so the next 30 minutes count from now and give 14:30, not
    // 13:30.
    Clock::Set({2026, 3, 1, 14});
    EXPECT_FALSE(player.IsVaildAngelWing());
    player.AddAngelWingTime(30);
    EXPECT_EQ(player.AngelWingEndTime, DateTime(2026, 3, 1, 14, 30));
}

TEST_F(PlayerState, FreeRubyAdsComeBackOnceTheWaitIsOver) {
    player.ADFreeRubyCount = 0;
    player.NextADFreeRubyTime = DateTime::Now().AddHours(1);
    EXPECT_FALSE(player.IsValidADFreeRuby());
    EXPECT_EQ(player.NextADFreeRubyRemaindTime().TotalMinutes(), 60);

    Clock::Skip(TimeSpan::FromMinutes(61));
    // Asking is not a plain read: the count set to 0 above is 1 after this call, so the count must
    // be checked after it.
    EXPECT_TRUE(player.IsValidADFreeRuby());
    EXPECT_EQ(player.ADFreeRubyCount, 1);
    EXPECT_EQ(player.NextADFreeRubyRemaindTime(), TimeSpan());
}

TEST_F(PlayerState, EachNotificationWindowGivesOneGift) {
    tables.NOTIFICATIONINFO.Replace({{.Index = 1, .Use = true, .Type = 1, .StartHour = 12, .EndHour = 14},
                                     {.Index = 2, .Use = true, .Type = 1, .StartHour = 18, .EndHour = 20}});
    // Runs after the rows are replaced, so that it works from these two windows.
    NotificationInfoUtility::InitTimeData();
    // 13:00 falls in the window already used at 12:01, and 19:00 opens the second. On 2 March
    // nothing is taken yet, so the refusal at 14:00 shows that the end hour is outside the window.
    // 1 April at 19:00 matches an earlier gift in day and hour but not in month.
    const std::pair<DateTime, bool> visits[] = {{{2026, 3, 1, 11, 59}, false}, {{2026, 3, 1, 12, 1}, true},
                                                {{2026, 3, 1, 13}, false},     {{2026, 3, 1, 19}, true},
                                                {{2026, 3, 2, 14}, false},     {{2026, 4, 1, 19}, true}};
    for (const auto& [when, hasGift] : visits) {
        Clock::Set(when);
        EXPECT_EQ(player.IsVaildNotificationRewardGetTime(), hasGift) << when.ToString();
        if (hasGift) player.SetNotificationRewardGetTime(when);
    }
}

TEST_F(PlayerState, SongsKeepTheirBestsAndTheirAddress) {
    tables.MUSICINFO.Replace({{.Index = 1, .StageType = 1}, {.Index = 2, .StageType = 2}});
    const MusicInfo& first = player.MusicInfo.GetOrAddMusicInfo(1);
    // Adding hundreds of songs must not move the first one, as the reference taken above is still
    // used below.
    for (int index = 2; index < 500; ++index) player.MusicInfo.SetMusicInit(index);

    player.MusicInfo.SetMusicInfo(1, 3, 0, 0, 900, true, true, false, 5, 6);
    // A worse result lowers no best: the 3 stars and the 900 stay, while the 2 stars and the 1200
    // are new. The played mark stays too, but the like follows the latest call.
    player.MusicInfo.SetMusicInfo(1, 1, 2, 1200, 100, false, false, false, 0, 0);
    player.MusicInfo.SetMusicInfo(2, 2, 1, 0, 0, false, false, true, 0, 0);
    player.MusicInfo.SetMusicInfo(3, 1, 0, 0, 0, false, false, true, 0, 0); // has no row
    EXPECT_EQ(&first, player.MusicInfo.GetMusicInfo(1));
    EXPECT_TRUE(first.IsPlay && !first.IsLike);
    EXPECT_EQ(player.TotalMaxScore(), 900);
    EXPECT_EQ(player.TotalModeMaxScore(), 1200);
    // Song 1 gives 3 + 2, song 2 gives 2 + 1 and song 3 gives 1. The song without a row counts
    // here but in neither count by type.
    EXPECT_EQ(player.TotalAllGetStarCount(), 9);
    EXPECT_EQ(player.GetStarCountByType(eStageType::Stage), 3);
    EXPECT_EQ(player.GetChallengeStarCountByType(eStageType::Special), 1);
}

TEST_F(PlayerState, FloorsOfAnOldSaveAreNumbered) {
    for (const int tower : {1, 2}) {
        player.TowerInfo.SetTowerInfo(tower, 0, true, false, "", 0, 0, 0, false);
        player.TowerInteriorInfo.SetSelectType(tower, 0, 1, TowerInteriorType::TypeA);
    }
    EXPECT_EQ(player.TowerInfo.TowerInfoList().size(), 2u);
    // Both entries are stored, yet the second cannot be looked up under 0 until the migration has
    // run.
    EXPECT_FALSE(player.TowerInfo.GetTowerInfo(2, 0));

    player.TowerInfo.MigrationTowerInfoData();
    player.TowerInteriorInfo.MigrationTowerInteriorInfoData();
    for (const int tower : {1, 2}) {
        // The 0 has become the entry's own first number, so (2, 0) is now found as (2, 2).
        EXPECT_EQ(player.TowerInfo.GetTowerLevel(tower, tower), tower);
        EXPECT_TRUE(player.TowerInteriorInfo.GetTowerInteriorInfo(tower, tower, 1));
    }
}

TEST_F(PlayerState, TheTutorialIsRepairedFromProgress) {
    // Clears the list before each case, so that phases from the case before cannot leak in, and
    // returns a set, so that the order of the list does not matter.
    const auto completeAfter = [&](int donePhase, int floorLevel) {
        player.TutorialInfo.Clear();
        player.TutorialInfo.SetTutorialInfo(donePhase, true);
        player.FloorLevel = floorLevel;
        player.TutorialInfo.NewTutorialCheck();
        std::set<int> phases;
        for (const TutorialInfo& phase : player.TutorialInfo.TutorialInfoList()) phases.insert(phase.TutorialPhase);
        return phases;
    };
    // Phase 4 brings in 3, phase 14 brings in 18, and phase 10 adds nothing. A floor level of 2
    // brings in 14 to 18 even when only phase 1 was done.
    EXPECT_EQ(completeAfter(4, 1), (std::set{3, 4}));
    EXPECT_EQ(completeAfter(10, 1), (std::set{10}));
    EXPECT_EQ(completeAfter(14, 1), (std::set{14, 18}));
    EXPECT_EQ(completeAfter(1, 2), (std::set{1, 14, 15, 16, 17, 18}));

    for (const char* older : {"1.6.9", "x.6", "0"})
        EXPECT_TRUE(TutorialInfoData::IsVersionOlder(older, "1.7.0")) << older;
    // The parts compare as numbers: as text, 1.10.0 would come before 1.7.0. A missing last part
    // does not make a version older, and neither does an empty string.
    for (const char* other : {"1.10.0", "1.7", "1.7.0", "2.0", ""}) {
        EXPECT_FALSE(TutorialInfoData::IsVersionOlder(other, "1.7.0")) << other;
    }
}

TEST_F(PlayerState, AChartThatCannotBeLoadedIsReportedAndTheOldOneKept) {
    tables.MUSICINFO.Replace({{.Index = 1, .MusicFileName = "sound"},
                              {.Index = 2, .MusicFileName = "torn"},
                              {.Index = 3, .MusicFileName = "absent"}});
    const auto address = [](auto name) { return AddressableLoader::GetAssetPath(name, AssetFolder::NoteSkillData); };
    Assets::Override(address("sound"), GuitarJsonData{{GuitarNoteInfo()}}.ToJson());
    Assets::Override(address("torn"), "{\"GuitarNoteList\": [");

    InGamePlayData& selection = DataManager::InGameInfo;
    int loads = 0;
    selection.SetSelectedMusicIndex(1);
    EXPECT_TRUE(selection.SetSkillData([&loads] { ++loads; }));
    for (const auto& [song, complaint] : {std::pair{2, "unreadable"}, {3, "missing"}, {4, "no song"}}) {
        // Declared before the call that reports the error, and renewed for each song.
        const test::ExpectedError expected(complaint);
        selection.SetSelectedMusicIndex(song);
        EXPECT_FALSE(selection.SetSkillData([&loads] { ++loads; }));
    }
    // The callback ran for the first song only, so a failed load does not call it.
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(selection.InGameSkillData->GuitarNoteList.size(), 1u);
}

} // namespace
} // namespace KVRT
