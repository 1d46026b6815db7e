/*
 * Checks the song clock, whose time moves only as a test sets or advances it, and the rules for
 * lanes, grades and automatic play.
 */
#include <gtest/gtest.h>

#include "engine/base/time.h"
#include "gamemode/clock/auto_play_utility.h"
#include "gamemode/clock/game_mode_utility.h"
#include "gamemode/clock/game_system_base.h"
#include "gamemode/clock/guitar_game_mode_utililty.h"

namespace KVRT {
namespace {

TEST(MusicClock, ATempoChangeKeepsTheChartPosition) {
    GameSystemBase clock;
    int changes = 0;
    clock._bpmChangeCallback.Add([&changes](float, bool) { ++changes; });
    clock.SetBPM(120, false);
    EXPECT_FLOAT_EQ(clock.JudgeMentTime(), 0.5f);
    EXPECT_FLOAT_EQ(clock.JudgeMentDelayTime(), 1.75f);

    clock.SetCurrentTime(2);
    for (const float bpm : {240.f, 240.f, 90.f}) {
        clock.SetBPM(bpm, true);
        // At 120 beats a minute 2 seconds are 4 beats, and 1920 ticks make 480 a beat. At 240 the
        // same ticks must read as 1 second.
        EXPECT_NEAR(clock.CurrentTime() / clock.DivideTickTime(), 1920, 0.01);
    }
    EXPECT_EQ(changes, 3);
    // With false the chart position is given up: the time reads the 2 set before the loop, not the
    // 1920 / 720 = 2.67 seconds that the position took at 90.
    clock.SetBPM(60, false);
    EXPECT_FLOAT_EQ(clock.CurrentTime(), 2);
}

TEST(MusicClock, AnnouncesEachMeasureAndEachChangeOfStateOnce) {
    GameSystemBase clock;
    int measures = 0, starts = 0, states = 0;
    clock._changeMadi.Add([&measures] { ++measures; });
    clock._musicStart.Add([&starts] { ++starts; });
    clock._gameStateChangeCallback.Add([&states](GameState) { ++states; });
    clock.SetBPM(120, false);
    clock.GameStart();
    clock.GameUnPause();
    for (int frame = 0; frame < 47; ++frame) {
        Time::Advance(0.1);
        clock.CalculateCurrentTimeInfo();
    }
    clock.GamePause();
    clock.GamePause();

    // The 47 frames make 4.7 seconds, or 9.4 beats, or 2.35 measures of four. Hence two measures,
    // 0.35 of the next and 0.4 of a beat.
    EXPECT_EQ(std::tuple(measures, starts, states), std::tuple(2, 1, 2));
    EXPECT_NEAR(clock.CurrentBeat(), 0.35, 1e-4);
    EXPECT_NEAR(clock.CurrentQuarterBeat(), 0.4, 1e-3);
}

TEST(LaneShift, RotatesOrMirrorsAndLeavesABadLineBad) {
    const struct {
        int line, mirror;
        bool reverse;
        int lane;
    } cases[] = {{3, 0, true, 0}, {1, 1, true, 3},  {1, 1, false, 0},
                 {2, 2, true, 1}, {0, 0, true, -1}, {5, 1, true, 4}};
    for (const auto& [line, mirror, reverse, lane] : cases) {
        EXPECT_EQ(GuitarGameModeUtililty::GetShiftNoteLine(NoteLine(line), 4, mirror, reverse, 6), lane) << line;
    }
}

TEST(GradedJudgement, EarlyAndLateTouchesHaveTheirOwnLimits) {
    const JudgeMentValue grades[] = {{JudgeMent::Good, 0.3f, 0.3f}, {JudgeMent::Perfect, 0.7f, 0.9f}};
    // 0.4 and 0.6 lie equally far from the centre at 0.5, each 0.8 of the way in: enough for the
    // early limit of 0.7, not for the late one of 0.9.
    EXPECT_EQ(GameModeUtility::GetJudgement(0.4f, grades), JudgeMent::Perfect);
    EXPECT_EQ(GameModeUtility::GetJudgement(0.6f, grades), JudgeMent::Good);
    EXPECT_EQ(GameModeUtility::GetJudgement(0.95f, grades), JudgeMent::Miss);
}

TEST(AutoPlay, GradesFollowThePerfectRate) {
    AutoPlayUtility::AutoState = AutoPlayState::Random;
    for (const auto& [rate, share] : {std::pair{0.f, 0.25}, {0.7f, 0.68}, {1.f, 1.0}}) {
        AutoPlayUtility::SetPerfectRate(rate);
        int perfect = 0;
        for (int i = 0; i < 4000; ++i) perfect += AutoPlayUtility::GetAutoJudgement() == JudgeMent::Perfect;
        // Over 4000 draws the share rarely strays by more than 0.02, so chance hardly fails this.
        EXPECT_NEAR(perfect / 4000.0, share, 0.04);
    }
}

} // namespace
} // namespace KVRT
