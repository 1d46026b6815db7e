/*
 * Keeps mission progress as plain public values, with the four mission lists beside them. The
 * setters store what they are given without checks, while the Add methods count one action at a
 * time. Values fall into daily, stamp, challenge and marble groups, and the group clears reset
 * them separately. Renewal takes three steps by the caller: ask whether it is due, clear or refill
 * the group, then store the next refresh date.
 */
#pragma once

#include "data/state/mission_lists.h"
#include "data/state/saturating.h"
#include "engine/base/date_time.h"

namespace KVRT::GameData {

// Progress on the daily, stamp, challenge and marble missions. The rules are `MissionManager`'s.
class MissionInfoData {
public:
    int MusicPlayedCount = 0;

    // The starting values here match those Clear writes; change both together, or a new object and
    // a cleared one will differ.
    int StampMissionOrder = 1;
    int StampMissionCount = 0;
    bool StampMissionGetReward = false;
    bool StampMissionComplete = false;
    // Belongs to the daily values: DailyValueClear resets it, while StampValueClear leaves it
    // alone.
    bool DailyStampGet = false;
    int StampThemaIndex = 1;

    int GetStarMusicIndex = 0;
    // The counts from here to ShareSNSCount go back to 0 together in DailyValueClear.
    int ShortNoteSuccesCount = 0;
    int ChangeObjectCount = 0;
    int UseRoulletteCount = 0;
    int CatchUFOCount = 0;
    int OpenBonusBoxCount = 0;
    int OpenMaterialBoxCount = 0;
    int ShareSNSCount = 0;
    int CreateMissionTowerIndex = 0; // 0: the current tower
    int CreateObjectOrder = 0;
    int CreateNextObjectOrder = 0;
    int CompleteObjectOrder = 0;
    int CompleteNextObjectOrder = 0;
    // Starts in the past, so a new player's daily missions are due at the first check.
    DateTime DailyRefreshTime{2020, 8, 31};

    bool ChallengeMissionGetReward = false;
    int ChallengeMissionOrder = 1;
    int ChallengeMissionGetRewardLastOrder = 0; // decides which special song groups are open
    DateTime ChallengeRefreshTime{2020, 8, 31};

    int CurMarbleIndex = 0;
    bool IsGetDice = false;
    // Compared with the played song while above 0; 0 stands for no song.
    int MarbleMissionMusicIndex = 0;
    int MarbleMissionCurScore = 0;
    int MarbleMissionGoalScore = 0;
    bool MarbleMissionComplete = true; // also before the first board

    // None of the clear methods here touches these lists, so a renewal has to empty or refill them
    // itself.
    DailyMissionInfoData DailyMissionInfo;
    StampRewardInfoData StampRewardInfo;
    ChallengeMissionInfoData ChallengeMissionInfo;
    MarbleMissionInfoData MarbleMissionInfo;

    void IncreaseMusicPlayed() { AddTo(MusicPlayedCount, 1); }
    // Raises the count without checking a daily mission, so the caller has to see to that.
    void AddShortNoteSuccesCount() { AddTo(ShortNoteSuccesCount, 1); }
    // These also check the daily mission of their kind.
    void AddChangeObjectCount();
    void AddUseRoulletteCount();
    void AddCatchUFOCount();
    void AddOpenBonusBoxCount();
    void AddOpenMaterialBoxCount();
    void AddShareSNSCount();

    // Today at the hour at which the daily missions turn over.
    static constexpr int kChallengeDays = 7;

    // Adds the configured hour to the game clock's current day, so early in the day the result
    // still lies ahead.
    static DateTime TodayResetTime();
    // The first daily turnover after `now`.
    static DateTime NextResetTime(DateTime now);
    // Whether the daily missions, or the week's challenges, are due for renewal.
    bool RefreshTodayDailyMission() const;
    bool RefreshChallengeMission() const;

    // Leaves DailyRefreshTime as it is. Until a later date is stored, RefreshTodayDailyMission
    // goes on answering true and the next check would clear the day's progress again.
    void DailyValueClear();
    void StampValueClear();
    // Sets the complete flag to true, not false, since a cleared board has nothing left to play.
    void MarbleValueClear();
    // Leaves the played-song count, the marble board and the lists.
    void Clear();

    // Sets the song and its goal but not the current score or the complete flag. After
    // MarbleValueClear the flag is true, so it must be set to false before the song counts as the
    // board's.
    void SetMarbleMusicMission(int musicIndex, int goalScore) {
        MarbleMissionMusicIndex = musicIndex;
        MarbleMissionGoalScore = goalScore;
    }
    // This and the setters below overwrite the value and, unlike the Add methods, trigger no daily
    // mission check.
    void SetMusicPlayed(int value) { MusicPlayedCount = value; }
    void SetStampOrder(int value) { StampMissionOrder = value; }
    void SetStampCount(int value) { StampMissionCount = value; }
    void SetStampThemaIndex(int value) { StampThemaIndex = value; }
    void SetStarMusicIndex(int value) { GetStarMusicIndex = value; }
    void SetShortNoteSuccesCount(int value) { ShortNoteSuccesCount = value; }
    void SetChangeObjectCount(int value) { ChangeObjectCount = value; }
    void SetUseRoulletteCount(int value) { UseRoulletteCount = value; }
    void SetCatchUFOCount(int value) { CatchUFOCount = value; }
    void SetOpenBonusBoxCount(int value) { OpenBonusBoxCount = value; }
    void SetOpenMaterialBoxCount(int value) { OpenMaterialBoxCount = value; }
    void SetShareSNSCount(int value) { ShareSNSCount = value; }
    void SetCreateMissionTowerIndex(int value) { CreateMissionTowerIndex = value; }
    void SetCreateObjectOrder(int value) { CreateObjectOrder = value; }
    void SetCreateNextObjectOrder(int value) { CreateNextObjectOrder = value; }
    void SetCompleteObjectOrder(int value) { CompleteObjectOrder = value; }
    void SetCompleteNextObjectOrder(int value) { CompleteNextObjectOrder = value; }
    void SetChallengeOrder(int value) { ChallengeMissionOrder = value; }
    void SetChallengeMissionGetRewardLastOrder(int value) { ChallengeMissionGetRewardLastOrder = value; }
    void SetCurMarbleIndex(int value) { CurMarbleIndex = value; }
    void SetMarbleMusicMissionScore(int value) { MarbleMissionCurScore = value; }
    void SetStampComplete(bool value) { StampMissionComplete = value; }
    void SetStampGetReward(bool value) { StampMissionGetReward = value; }
    void SetDailyStampGet(bool value) { DailyStampGet = value; }
    void SetChallengeMissionGetReward(bool value) { ChallengeMissionGetReward = value; }
    void SetDice(bool value) { IsGetDice = value; }
    void SetMarbleMissionComplete(bool value) { MarbleMissionComplete = value; }
    // Storing a date still ahead of the clock is what ends the due state of the daily missions.
    void SetDailyRewardRefreshTime(DateTime value) { DailyRefreshTime = value; }
    void SetChallengeMissionRefreshTime(DateTime value) { ChallengeRefreshTime = value; }
};

} // namespace KVRT::GameData
