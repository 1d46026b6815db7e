// The rewards read the device's clock through the latest time the save has seen.
#include "data/player_fixture.h"
#include "data/state/timers.h"
#include "services/config/config_records.h"
#include "services/config/config_utility.h"

namespace KVRT {
namespace {

// Holds the setup the tests share: noon on 1 March 2026, a daily reset at 5 o'clock, and a way to
// take both daily offers at the current game time.
class ClockMoves : public PlayerFixture {
protected:
    ClockMoves() {
        Tune("DAILYMISSION_RESET_TIME", 5);
        Clock::Set({2026, 3, 1, 12});
        // Called for its side effect: reading the game clock records noon as the latest time seen,
        // which a test that starts by moving the clock back needs.
        GameClock::Now();
    }

    void Claim() {
        // Both fields hold the moment of the claim, not that of the next one; the offers come due
        // again on a later date.
        player.NextDailyRewardUseTime = player.FreeRouletteUseTime = GameClock::Now();
        player.IsGetDailyReward = player.IsUseFreeRoulette = true;
    }
    bool DailyDue() const { return player.IsVaildDailyRewardUse(); }
    bool SpinDue() const { return player.IsVaildFreeRouletUse(); }
};

TEST_F(ClockMoves, TheDailyGiftAndTheFreeSpinComeOnceADayWhereverTheClockGoes) {
    Claim();
    // Each move, then whether a new day has come.
    const std::pair<TimeSpan, bool> moves[] = {
        {TimeSpan::FromDays(-1), false},  // back a day
        {TimeSpan::FromDays(1), false},   // forward to the day of the claim
        {TimeSpan::FromDays(-1), false},  // back again
        {TimeSpan::FromHours(18), false}, // not yet up to the latest time seen
        {TimeSpan::FromHours(30), true},  // past the claim's day
    };
    // The skips add up: the device stands at noon on 28 February, 1 March and 28 February, then at
    // 06:00 on 1 March and at noon on 2 March. Only the last lies past the claim's date.
    for (const auto& [move, due] : moves) {
        SCOPED_TRACE(move.TotalHours());
        Clock::Skip(move);
        EXPECT_EQ(DailyDue(), due);
        EXPECT_EQ(SpinDue(), due);
    }
    EXPECT_EQ(GameClock::Now(), DateTime(2026, 3, 2, 12));
}

TEST_F(ClockMoves, ATimeBeforeTheLatestSeenCountsAsThatTime) {
    // The device now shows 07:00 while the game clock stays at noon, so a timer ending at 13:00
    // has one hour left, not six.
    Clock::Skip(TimeSpan::FromHours(-5));
    EXPECT_EQ(GameClock::Now(), DateTime(2026, 3, 1, 12));
    player.NextFreeItemTime = DateTime(2026, 3, 1, 13);
    EXPECT_EQ(player.NextFreeItemRemaindTime(), TimeSpan::FromHours(1)) << "a timer is not lengthened";

    // From 07:00 this reaches 13:00, past the noon held until now, so the game clock follows the
    // device again and the timer stands exactly at its end.
    Clock::Skip(TimeSpan::FromHours(6));
    EXPECT_EQ(GameClock::Now(), DateTime(2026, 3, 1, 13));
    EXPECT_EQ(player.NextFreeItemRemaindTime(), TimeSpan());
}

TEST_F(ClockMoves, AClockPutRightAfterAYearAheadLosesAtMostAPeriod) {
    Clock::Set({2027, 3, 1, 12});
    Claim();
    player.NextFreeItemTime = GameClock::Now().AddHours(PlayerInfoData::kFreeItemWaitHours);
    player.NextRouletUseTime = GameClock::Now().AddMinutes(180);
    missions.DailyRefreshTime = MissionInfoData::NextResetTime(GameClock::Now());
    missions.ChallengeRefreshTime = GameClock::Now().AddDays(MissionInfoData::kChallengeDays);
    player.VipSubscriptionBought = GameClock::Now();
    player.VipSubscriptionEnd = GameClock::Now().AddDays(7);
    player.TowerInteriorInfo.SetTowerInteriorInfo(1, 1, 1, true, TowerInteriorType::TypeA, TowerInteriorState::Wait,
                                                  GameClock::Now().ToString(), false, false, false);

    // After a year's step back the game clock follows the device instead of holding 2027, unlike
    // after the five hours of the test above. The ten seconds tell this time from the fixture's
    // noon.
    Clock::Set({2026, 3, 1, 12, 0, 10});
    const DateTime now = GameClock::Now();
    EXPECT_EQ(now, DateTime(2026, 3, 1, 12, 0, 10)) << "the clock counts as put right";
    EXPECT_FALSE(DailyDue()) << "today holds the claim";
    EXPECT_FALSE(SpinDue());
    EXPECT_EQ(player.NextFreeItemRemaindTime(), TimeSpan::FromHours(12));
    EXPECT_EQ(player.NextRouletUseRemaindTime(),
              TimeSpan::FromMinutes(ConfigUtility::Get<RouletteConfig>()->RefreshTime()));
    EXPECT_EQ(missions.DailyRefreshTime, DateTime(2026, 3, 2, 5));
    EXPECT_EQ(missions.ChallengeRefreshTime, now.AddDays(7));
    EXPECT_EQ(player.VipSubscriptionEnd, now.AddDays(7)) << "a weekly pass lasts a week";
    EXPECT_EQ(player.TowerInteriorInfo.GetTowerInteriorInfo(1, 1, 1)->StartTime, now.ToString());

    // From 12:00:10 this reaches 05:00:10 on 2 March, ten seconds past the mission reset and on
    // the date after the claim.
    Clock::Skip(TimeSpan::FromHours(17));
    EXPECT_TRUE(missions.RefreshTodayDailyMission());
    EXPECT_TRUE(DailyDue());
    EXPECT_TRUE(SpinDue());
}

TEST_F(ClockMoves, ASaveWithTimesFarAheadIsSettledAtLoad) {
    // As a save written under a clock a year ahead, by a version that kept no latest time.
    Clock::Set({2027, 3, 1, 12});
    Claim();
    missions.DailyRefreshTime = DateTime(2027, 3, 2, 5);
    missions.ChallengeRefreshTime = DateTime(2027, 3, 8, 12);
    // Cleared after Claim, which reads the game clock and so records 2027, and before the save is
    // written.
    player.LatestTimeSeen = {};
    OffLineDataManager::Instance().SaveGameData();

    Clock::Set({2026, 3, 1, 12});
    OffLineDataManager::Instance().LoadGameData();
    GameClock::Settle();
    EXPECT_EQ(missions.DailyRefreshTime, DateTime(2026, 3, 2, 5));
    EXPECT_EQ(missions.ChallengeRefreshTime, DateTime(2026, 3, 8, 12));
    EXPECT_EQ(player.NextDailyRewardUseTime, DateTime(2026, 3, 1, 12));
}

TEST_F(ClockMoves, MissionsRenewOncePerDayAndWeekAcrossMovesBack) {
    missions.DailyRefreshTime = DateTime(2026, 3, 2, 5);
    missions.ChallengeRefreshTime = DateTime(2026, 3, 8, 12);
    // The latest time seen stays at noon on 1 March through these moves, so neither refresh falls
    // due and Settle must leave both times as they are.
    for (const TimeSpan move : {TimeSpan::FromDays(-1), TimeSpan::FromDays(1), TimeSpan::FromDays(-1)}) {
        Clock::Skip(move);
        GameClock::Settle();
        EXPECT_FALSE(missions.RefreshTodayDailyMission());
        EXPECT_FALSE(missions.RefreshChallengeMission());
        EXPECT_EQ(missions.DailyRefreshTime, DateTime(2026, 3, 2, 5));
        EXPECT_EQ(missions.ChallengeRefreshTime, DateTime(2026, 3, 8, 12));
    }
}

} // namespace
} // namespace KVRT
