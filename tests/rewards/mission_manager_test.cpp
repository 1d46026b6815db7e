/*
 * Checks the rules of the mission manager for daily, stamp, weekly challenge and marble missions
 * on small tables, without a lobby. The fixture fills the tables, then starts the tower manager.
 * Tests set up the player's state, call the manager, and read the outcome from that state and from
 * a log of broadcasts. Manager and mission state are shared by the steps of a test, so their order
 * matters, and taking the log empties it for the next check.
 */
#include "rewards/missions/mission_manager.h"

#include "data/player_fixture.h"
#include "services/config/config_utility.h"
#include "tower/model/tower_manager.h"

namespace KVRT {
namespace {

using enum MissionType;
using testing::ElementsAre;

class Missions : public PlayerFixture {
protected:
    // One daily mission of each type, under that number and with the target 2. Songs 1 to 4 are the first tower's, at
    // 100 to 130 beats a minute; song 9 is special.
    Missions() {
        std::vector<MissionInfoCSVData> daily;
        for (int type = 1; type <= int(Play3Music); ++type) {
            // Types up to ChallengePoint, and Play3Music, form group 1; those after ChallengePoint
            // and before ThemaSetting form group 2; the rest form group 3.
            const int group = type <= int(ChallengePoint) || type == int(Play3Music) ? 1
                              : type < int(ThemaSetting)                             ? 2
                                                                                     : 3;
            // Index and type are the same number, which lets DrawDay turn a drawn index straight
            // back into its type.
            daily.push_back(
                {.Index = type, .MissionGroupType = group, .Grade = 1, .MissionType = type, .MissionValue = 2});
        }
        tables.MISSIONINFO.Replace(daily);

        std::vector<MusicInfoCSVData> songs;
        // The tempo is 90 + 10 x index, so songs 1 to 4 have 100, 110, 120 and 130 beats and song
        // 9 has 180. The tests pick songs by these ranges.
        for (const int index : {1, 2, 3, 4, 9}) {
            songs.push_back({.Index = index,
                             .Use = true,
                             .Level = index == 9 ? 0 : 1,
                             .ChallengeStartBpm = 90.f + 10 * index,
                             .TotalScore = 100'000});
        }
        tables.MUSICINFO.Replace(songs);
        tables.MUSICGROUPINFO.Replace({{.Index = 1, .Use = true, .MusicIndex = {1, 2, 3, 4}}});
        tables.SPECIAL_MUSICGROUP.Replace({{.Index = 1, .Order = 1, .MusicIndex = {9}}});
        Tune("DAILYMISSION_RESET_TIME", 5);
        player.TutorialInfo.SetTutorialInfo(2, true);
        TowerManager::Instance().Initialize();
    }

    // Passing true forces a new draw, so many days can be drawn without moving the clock.
    std::set<MissionType> DrawDay() {
        manager.InitDailyMission(true);
        std::set<MissionType> types;
        for (const auto& mission : missions.DailyMissionInfo.DailyMissionInfoList())
            types.insert(MissionType(mission.MissionIndex));
        return types;
    }
    std::set<MissionType> DrawManyDays() {
        std::set<MissionType> seen;
        for (int day = 0; day < 40; ++day) {
            auto types = DrawDay();
            // The set would swallow a type drawn twice, so a size of six also proves the six types
            // distinct.
            EXPECT_EQ(types.size(), 6u);
            EXPECT_FALSE(types.contains(CreateObject) && types.contains(CreateNextObject));
            EXPECT_FALSE(types.contains(CompleteObject) && types.contains(CompleteNextObject));
            // Merging moves elements out of `types`, so the day's checks have to come first.
            seen.merge(types);
        }
        return seen;
    }

    static ChallengeMissionInfoCSVData Level(int level, float minBpm, float maxBpm, int count) {
        return {level, level, 1, minBpm, maxBpm, 0.5f, 0.6f, count};
    }
    // A multiset keeps a song that was drawn twice visible, and its sorted order makes the order
    // of the draw irrelevant.
    std::multiset<int> ChallengeSongs() const {
        std::multiset<int> songs;
        for (const auto& challenge : challenges) songs.insert(challenge.MusicIndex);
        return songs;
    }

    MissionManager& manager = MissionManager::Instance();
    // A reference to the live list: assigning to it in a test replaces the player's challenges.
    std::deque<ChallengeMissionInfo>& challenges = missions.ChallengeMissionInfo.ChallengeMissionInfoList();
    BroadcastLog log;
};

TEST_F(Missions, TheDayTurnsOverOnceAtTheResetHour) {
    // Moves the clock, runs the unforced check and takes a single "save" in the log as the sign of
    // a renewal.
    const auto renewsAt = [&](DateTime now) {
        Clock::Set(now);
        manager.InitDailyMission();
        return log.Take() == "save";
    };
    EXPECT_TRUE(renewsAt({2026, 3, 1, 4}));
    // The reset hour is 5, so 4:59:59 still belongs to the day begun at 4:00, and 5:00 opens the
    // next one and clears the counters. The last case is at 4:00 again but a month on, so it
    // renews without waiting for 5.
    EXPECT_FALSE(renewsAt({2026, 3, 1, 4, 59, 59}));
    missions.CatchUFOCount = 1;
    EXPECT_TRUE(renewsAt({2026, 3, 1, 5}));
    EXPECT_EQ(missions.CatchUFOCount, 0);
    EXPECT_FALSE(renewsAt({2026, 3, 1, 23}));
    EXPECT_FALSE(renewsAt({2026, 3, 2, 4}));
    EXPECT_TRUE(renewsAt({2026, 4, 2, 4}));
}

TEST_F(Missions, OnlyWhatThePlayerCanDoIsDrawn) {
    // The shipped wheel makes its mission one that can be done.
    std::set possible{GetStar,      ShortNote,       Play3Music, ChangeObject, CatchUFO,
                      OpenBonusBox, NoteSkinSetting, ShareSNS,   UseRoulette};
    EXPECT_EQ(DrawManyDays(), possible);

    TowerManager& tower = TowerManager::Instance();
    player.TowerInteriorInfo.GetOrAddTowerinteriorInfo(1, 1, 1);
    // At the last order there is no next object, so just CreateObject and CompleteObject join the
    // possible types.
    tower.CurOrder = tower.GetLastOrder();
    possible.insert({CreateObject, CompleteObject});
    EXPECT_EQ(DrawManyDays(), possible);

    // Back at the first order, further objects lie ahead and the two "next" types can be drawn.
    // The two completed recipes below open ThemaSetting.
    tower.CurOrder = 1;
    tables.RECIPEINFO.Replace({{.Index = 1, .Recipe = 1}, {.Index = 2, .Recipe = 1}});
    for (const int theme : {1, 2}) player.RecipeInfo.SetRecipeComplete(theme, true);
    ConfigUtility::Add("RouletteConfig", R"({"availableAfterSession": -1})");
    possible.insert({CreateNextObject, CompleteNextObject, ThemaSetting, UseRoulette});
    EXPECT_EQ(DrawManyDays(), possible);

    player.TutorialInfo.Clear();
    // With the tutorial record cleared, GetStar and Play3Music must come on every one of the ten
    // days.
    for (int day = 0; day < 10; ++day) EXPECT_THAT(DrawDay(), testing::IsSupersetOf({GetStar, Play3Music}));
    tables.MISSIONINFO.Replace({});
    EXPECT_TRUE(DrawDay().empty());
}

TEST_F(Missions, EachTypeCompletesByItsRule) {
    missions.GetStarMusicIndex = 3;
    missions.CreateNextObjectOrder = 4;
    missions.ShortNoteSuccesCount = 2;
    missions.CatchUFOCount = 1;
    missions.OpenMaterialBoxCount = 9;
    // The target is 2 in each row. GetStar needs an action, enough stars and the day's song, 3.
    // ShortNote and CatchUFO go by their stored counts, 2 and 1, and not by the value passed, so a
    // value of 9 doesn't help CatchUFO. ChallengePoint has to exceed the target: 2 fails, 3
    // completes. CreateNextObject needs the stored order, 4, and here tower 1.
    const struct {
        MissionType type;
        int value;
        bool isAction;
        int song, tower;
        bool completes;
    } cases[] = {
        {GetStar, 2, true, 3, 0, true},           {GetStar, 1, true, 3, 0, false},
        {GetStar, 2, true, 1, 0, false},          {GetStar, 2, false, 3, 0, false},
        {ShortNote, 0, false, 0, 0, true},        {CatchUFO, 9, true, 0, 0, false},
        {ChallengePoint, 2, true, 0, 0, false},   {ChallengePoint, 3, true, 0, 0, true},
        {OpenMaterialBox, 9, true, 0, 0, false},  {ThemaSetting, 0, true, 0, 0, true},
        {CreateNextObject, 4, true, 0, 1, true},  {CreateNextObject, 4, true, 0, 2, false},
        {CreateNextObject, 3, true, 0, 1, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        // A fresh mission for each row, so that one completed earlier can't affect the next.
        missions.DailyMissionInfo.Clear();
        missions.DailyMissionInfo.GetOrAddMissionInfo(int(test.type));
        DataManager::InGameInfo.SetSelectedMusicIndex(test.song);
        EXPECT_EQ(manager.CheckDailyMission(test.type, test.value, test.isAction, test.tower), test.completes);
        EXPECT_EQ(missions.DailyMissionInfo.IsGetReward(), test.completes);
        // A completion outside an action, as in the ShortNote row, is recorded without a
        // broadcast.
        EXPECT_EQ(log.Take(), test.completes && test.isAction ? "44" : "");
    }
}

TEST_F(Missions, ASecondMissionOfATypeCompletesTooAndAnUnknownOneIsSkipped) {
    tables.MISSIONINFO.Merge({.Index = 50, .MissionType = int(ShareSNS), .MissionValue = 3});
    // Index 99 has no table row and stands first, so the missions behind it complete only if it is
    // skipped rather than ending the search.
    for (const int index : {99, int(ShareSNS), 50}) missions.DailyMissionInfo.GetOrAddMissionInfo(index);
    // The targets are 2 and 3: the second share completes one mission, the third completes the
    // other, and the first and fourth broadcast nothing.
    for (const char* broadcast : {"", "44", "44", ""}) {
        missions.AddShareSNSCount();
        EXPECT_EQ(log.Take(), broadcast);
    }
    // Starts as true so that the false expected below has to be written by the call.
    bool isSimple = true;
    EXPECT_EQ(manager.GetDailyMissionValue(ShareSNS, isSimple), 4);
    EXPECT_FALSE(isSimple);
}

// "2 stars" and "3 stars" in the day's song, drawn in either order: a play of three does both, one of two the first.
TEST_F(Missions, OnePlayCompletesEveryStarMissionItReaches) {
    tables.MISSIONINFO.Merge({.Index = 30, .MissionType = int(GetStar), .MissionValue = 2});
    tables.MISSIONINFO.Merge({.Index = 31, .MissionType = int(GetStar), .MissionValue = 3});
    missions.GetStarMusicIndex = 3;
    DataManager::InGameInfo.SetSelectedMusicIndex(3);
    const auto done = [this](int index) { return missions.DailyMissionInfo.GetMissionInfo(index)->IsComplete; };
    for (const auto& drawn : {std::vector{30, 31}, std::vector{31, 30}}) {
        SCOPED_TRACE(drawn.front());
        missions.DailyMissionInfo.Clear();
        for (const int index : drawn) missions.DailyMissionInfo.SetDailyMission(index, 1, false, false);
        EXPECT_TRUE(manager.CheckDailyMission(GetStar, 2, true));
        EXPECT_TRUE(done(30));
        EXPECT_FALSE(done(31));
        // Mission 30 is already complete, so the true returned here comes from mission 31 alone.
        EXPECT_TRUE(manager.CheckDailyMission(GetStar, 3, true));
        EXPECT_TRUE(done(31));
        EXPECT_EQ(log.Take(), "44 44");

        missions.DailyMissionInfo.Clear();
        for (const int index : drawn) missions.DailyMissionInfo.SetDailyMission(index, 1, false, false);
        EXPECT_TRUE(manager.CheckDailyMission(GetStar, 3, true));
        EXPECT_TRUE(done(30) && done(31)) << "one play of three stars";
        EXPECT_EQ(log.Take(), "44") << "one broadcast for the one play";
    }
}

TEST_F(Missions, AStampBoardWithAnOwnedPrizeIsSkippedAndTheLastOneRepeats) {
    tables.RECIPEINFO.Replace({{.Index = 30}});
    // Board 1 gives recipe 30, board 2 gives no collection prize, and the row of order 10000
    // serves once the numbered boards run out.
    tables.STAMPMISSIONINFO.Replace({{.Order = 1, .StampThemaIndex = 1, .Rewards = {1}, .RewardCollection = 30},
                                     {.Order = 2, .StampThemaIndex = 2, .Rewards = {1}},
                                     {.Order = 10000, .Rewards = {1}}});
    missions.StampRewardInfo.SetStampRewardInfo(1);
    missions.StampMissionComplete = true;
    manager.InitStampMission();
    EXPECT_TRUE(manager.CheckStampMission());

    // Owning the prize makes board 1 pointless: the next init moves on to order 2 and drops the
    // completion left from board 1.
    player.RecipeInfo.SetRecipeUnLock(30, true);
    manager.InitStampMission();
    EXPECT_EQ(missions.StampMissionOrder, 2);
    EXPECT_FALSE(manager.CheckStampMission() || missions.StampMissionComplete);
    EXPECT_EQ(manager.GetThemaName(), "StampPrefabs/StampThema_2");

    // Order 3 has no row of its own, so the 10000 row is used, with the picture of theme 1.
    missions.StampMissionOrder = 3;
    manager.InitStampMission();
    EXPECT_EQ(manager.CurStampMissionData()->Order, 10000);
    EXPECT_EQ(manager.GetThemaName(), "StampPrefabs/StampThema_1");
}

TEST_F(Missions, AWeekHasDistinctSongsAndFewerWhenAPoolRunsDry) {
    // Level 1 takes songs 1 and 2, level 2 finds none in its range, and level 3 asks for five but
    // has only song 3 left. The week is three songs long and none is repeated to fill it.
    tables.CHALLENGE_MISSIONINFO.Replace({Level(1, 100, 110, 2), Level(2, 500, 600, 2), Level(3, 100, 120, 5)});
    manager.InitChallengeMission();
    EXPECT_THAT(ChallengeSongs(), ElementsAre(1, 2, 3));
    for (const auto& challenge : challenges) {
        EXPECT_TRUE(challenge.GoalScore >= 50'000 && challenge.GoalScore <= 70'000 && challenge.GoalScore % 10 == 0);
    }

    log.Take();
    // Exactly seven days later the week still holds; it is renewed only once the clock has passed
    // that point.
    Clock::Skip(TimeSpan::FromDays(7));
    manager.InitChallengeMission();
    EXPECT_EQ(log.Take(), "");
    Clock::Advance(1);
    manager.InitChallengeMission();
    EXPECT_EQ(log.Take(), "save");
}

TEST_F(Missions, AnEarnedSpecialSongKeepsItsChallengeUntilItIsCleared) {
    // Only song 9 has 180 beats, so the range admits no other song.
    tables.CHALLENGE_MISSIONINFO.Replace({Level(1, 180, 180, 1)});
    missions.ChallengeMissionGetRewardLastOrder = 2;
    manager.InitChallengeMission();
    ASSERT_THAT(ChallengeSongs(), ElementsAre(9));

    const int goal = challenges[0].GoalScore;
    missions.ChallengeMissionInfo.SetChallengeMissionScore(9, goal - 1);
    // A second init within the week must keep the challenge with its score, here one point short
    // of the goal.
    manager.InitChallengeMission();
    EXPECT_EQ(challenges[0].CurScore, goal - 1);
    EXPECT_FALSE(manager.CheckChallengeMission(9));
    missions.ChallengeMissionInfo.SetChallengeMissionScore(9, goal);
    EXPECT_TRUE(manager.CheckChallengeMission(9));
    // The clearing is reported once; asking again with the same score gives false.
    EXPECT_FALSE(manager.CheckChallengeMission(9));
}

TEST_F(Missions, ARefreshSparesClearedChallengesAndNeverDoublesASong) {
    // Level 1 admits songs 1 to 4, level 2 only song 2.
    tables.CHALLENGE_MISSIONINFO.Replace({Level(1, 100, 130, 0), Level(2, 110, 110, 0)});
    challenges = {{.MusicIndex = 1, .MissionLevel = 1, .CurScore = 5},
                  {.MusicIndex = 2, .MissionLevel = 2},
                  {.MusicIndex = 3, .MissionLevel = 1, .CurScore = 7, .IsComplete = true}};
    std::set<int> drawn;
    for (int refresh = 0; refresh < 30; ++refresh) {
        manager.RefreshChallengeMission();
        drawn.insert(challenges[0].MusicIndex);
    }
    // Songs 2 and 3 are held by the other challenges, which leaves 1 and 4 for the first slot.
    // Both must turn up within the 30 refreshes.
    EXPECT_THAT(drawn, ElementsAre(1, 4));
    EXPECT_EQ(challenges[0].CurScore, 0);
    EXPECT_EQ(challenges[2].CurScore, 7);
}

TEST_F(Missions, TheMarbleSongChangesWheneverAnotherIsFree) {
    // The limit of 120 beats admits songs 1 to 3 and shuts out song 4 at 130.
    Tune("SPECAIL_CHALLENGE_MISSION_MAX_BPM", 120);
    Tune("SPECAIL_CHALLENGE_MISSION_SCORERATIO", 0.7);
    manager.InitMarbleMission();
    EXPECT_TRUE(missions.MarbleMissionComplete) << "no tower is complete";

    challenges = {{.MusicIndex = 2}};
    missions.MarbleMissionMusicIndex = 1;
    // A challenge holds song 2, so the choice is between 1 and 3, and since the current song is
    // avoided they alternate. Reading from disk shows that each change is saved at once.
    for (const int next : {3, 1, 3}) {
        manager.RefreshMarbleMusicMission();
        EXPECT_EQ(OnDisk().MissionInfo.MarbleMissionMusicIndex, next);
    }
    EXPECT_EQ(missions.MarbleMissionGoalScore, 70'000); // in doubles it would be 69,990

    // Now challenges hold songs 1 and 2 and the marble mission has 3. With no other song free, the
    // refresh must leave the score of 8 alone.
    challenges.push_back({.MusicIndex = 1});
    missions.MarbleMissionCurScore = 8;
    manager.RefreshMarbleMusicMission();
    EXPECT_EQ(missions.MarbleMissionCurScore, 8);
}

} // namespace
} // namespace KVRT
