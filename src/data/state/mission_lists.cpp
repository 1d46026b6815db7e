/*
 * Holds the list operations that need more than a plain lookup or overwrite: a default reward, a
 * rising score and a query with two results.
 */
#include "data/state/mission_lists.h"

namespace KVRT::GameData {

DailyMissionInfo& DailyMissionInfoData::GetOrAddMissionInfo(int missionIndex) {
    if (DailyMissionInfo* mission = Find(missionIndex)) return *mission;
    DailyMissionInfo& mission = Append(missionIndex);
    // Set for a new record only, so a known mission keeps its reward.
    mission.RewardIndex = 1;
    return mission;
}

void ChallengeMissionInfoData::SetChallengeMissionScore(int musicIndex, int score) {
    // With a best of 800, a run of 500 leaves 800.
    if (ChallengeMissionInfo* mission = Find(musicIndex)) mission->CurScore = std::max(mission->CurScore, score);
}

bool ChallengeMissionInfoData::IsChallengeMission(int musicIndex, int& goalScore, int& missionLevel) const {
    const ChallengeMissionInfo* mission = Find(musicIndex);
    if (!mission || !mission->IsOpen()) return false;
    goalScore = mission->GoalScore;
    missionLevel = mission->MissionLevel;
    return true;
}

} // namespace KVRT::GameData
