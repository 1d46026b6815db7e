/*
 * Counts the player's mission actions, decides when missions are due for renewal and resets their
 * state in groups. An action raises its counter and passes the new total to the mission manager.
 * The renewal checks compare stored refresh dates with the game clock and change nothing, so the
 * caller clears the values and stores the next date.
 */
#include "data/state/mission_info_data.h"

#include "data/queries/key_value_info_utility.h"
#include "data/state/game_clock.h"
#include "rewards/missions/mission_manager.h"

namespace KVRT::GameData {
namespace {

// The counter goes up before the check, so the manager is given a total that includes this action.
void CountAndCheck(int& counter, MissionType type) {
    AddTo(counter, 1);
    MissionManager::Instance().CheckDailyMission(type, counter, true);
}

} // namespace

void MissionInfoData::AddChangeObjectCount() {
    CountAndCheck(ChangeObjectCount, MissionType::ChangeObject);
}

void MissionInfoData::AddUseRoulletteCount() {
    CountAndCheck(UseRoulletteCount, MissionType::UseRoulette);
}

void MissionInfoData::AddCatchUFOCount() {
    CountAndCheck(CatchUFOCount, MissionType::CatchUFO);
}

void MissionInfoData::AddOpenBonusBoxCount() {
    CountAndCheck(OpenBonusBoxCount, MissionType::OpenBonusBox);
}

void MissionInfoData::AddOpenMaterialBoxCount() {
    CountAndCheck(OpenMaterialBoxCount, MissionType::OpenMaterialBox);
}

void MissionInfoData::AddShareSNSCount() {
    CountAndCheck(ShareSNSCount, MissionType::ShareSNS);
}

DateTime MissionInfoData::TodayResetTime() {
    return GameClock::Today().AddHours(KeyValueInfoUtility::GetValue<int>("DAILYMISSION_RESET_TIME"));
}

// With a reset hour of 5, 04:59 gives 05:00 today, while 05:00 sharp already gives 05:00 tomorrow.
DateTime MissionInfoData::NextResetTime(DateTime now) {
    const DateTime reset = now.Date().AddHours(KeyValueInfoUtility::GetValue<int>("DAILYMISSION_RESET_TIME"));
    return now < reset ? reset : reset.AddDays(1);
}

bool MissionInfoData::RefreshTodayDailyMission() const {
    // A refresh date beyond today's turnover waits for a later day, and one still ahead of the
    // clock is not due yet.
    return TodayResetTime() >= DailyRefreshTime && GameClock::Now() >= DailyRefreshTime;
}

bool MissionInfoData::RefreshChallengeMission() const {
    // At the exact refresh moment this is still false, unlike the daily check.
    return GameClock::Now() > ChallengeRefreshTime;
}

void MissionInfoData::DailyValueClear() {
    DailyStampGet = false;
    GetStarMusicIndex = 0;
    ShortNoteSuccesCount = ChangeObjectCount = UseRoulletteCount = CatchUFOCount = 0;
    OpenBonusBoxCount = OpenMaterialBoxCount = ShareSNSCount = 0;
    // CreateMissionTowerIndex keeps its value here; Clear resets it.
    CreateObjectOrder = CreateNextObjectOrder = CompleteObjectOrder = CompleteNextObjectOrder = 0;
}

void MissionInfoData::StampValueClear() {
    StampMissionGetReward = StampMissionComplete = false;
}

void MissionInfoData::MarbleValueClear() {
    CurMarbleIndex = MarbleMissionMusicIndex = MarbleMissionCurScore = MarbleMissionGoalScore = 0;
    IsGetDice = false;
    // With no board laid out the mission counts as complete, so no song is taken for the board's.
    MarbleMissionComplete = true;
}

void MissionInfoData::Clear() {
    DailyValueClear();
    StampValueClear();
    StampMissionOrder = StampThemaIndex = ChallengeMissionOrder = 1;
    StampMissionCount = CreateMissionTowerIndex = ChallengeMissionGetRewardLastOrder = 0;
    ChallengeMissionGetReward = false;
    // A date long past makes both renewals due at the next check.
    DailyRefreshTime = ChallengeRefreshTime = DateTime(2020, 8, 31);
}

} // namespace KVRT::GameData
