/*
 * Keeps the daily, challenge and marble missions as lists of records found by an integer key, plus
 * a plain list of stamp rewards. Lookups return null for an unknown key, while the GetOrAdd
 * methods append a record for it. Setters that take a whole record replace the one with the same
 * key, so loading the same entry twice leaves one record. The rewarded lists derive their totals
 * from two flags on the records rather than keeping a count.
 */
#pragma once

#include <vector>

#include "data/state/record_list.h"

namespace KVRT::GameData {

// Missions that are first completed and then rewarded.
template <class Record, auto Key>
class RewardedMissionList : public RecordList<Record, Key> {
public:
    bool ContainsMissionInfo(int key) const { return this->Find(key); }
    // Null when no record has this key. The `this->` is required, because the base class depends
    // on the template parameters and its names are not found without it.
    Record* GetMissionInfo(int key) { return this->Find(key); }
    Record& GetOrAddMissionInfo(int key) { return this->FindOrAppend(key); }

    // Missions whose reward has been taken.
    int GetCompleteCount() const {
        // Of three missions, one rewarded, one complete but unrewarded and one open, this counts
        // 1, and IsGetReward answers true because of the second.
        return int(
            std::ranges::count_if(this->_records, [](const Record& m) { return m.IsComplete && m.IsGetReward; }));
    }
    // Whether a reward waits to be taken.
    bool IsGetReward() const {
        return std::ranges::any_of(this->_records, [](const Record& m) { return m.IsComplete && !m.IsGetReward; });
    }
};

// SetDailyMission fills this by position, so a change in the order of the fields must be made
// there too.
struct DailyMissionInfo {
    int MissionIndex = 0;
    int RewardIndex = 0;
    bool IsComplete = false;
    bool IsGetReward = false;
};

class DailyMissionInfoData : public RewardedMissionList<DailyMissionInfo, &DailyMissionInfo::MissionIndex> {
public:
    // The records sit in a deque, where appending at the end leaves references to the others
    // valid.
    const std::deque<DailyMissionInfo>& DailyMissionInfoList() const { return _records; }

    // Hides the template's method of the same name rather than overriding it. A call through the
    // base type would append a record with reward index 0 instead of 1.
    DailyMissionInfo& GetOrAddMissionInfo(int missionIndex);
    void SetDailyMission(int missionIndex, int rewardIndex, bool isComplete, bool isGetReward) {
        FindOrAppend(missionIndex) = {missionIndex, rewardIndex, isComplete, isGetReward};
    }
    // Adds the mission if it is not listed yet, unlike the challenge setters, which skip an
    // unknown song.
    void SetDailyMissionComplete(int missionIndex) { GetOrAddMissionInfo(missionIndex).IsComplete = true; }
    void SetDailyMissionGetReward(int missionIndex) { GetOrAddMissionInfo(missionIndex).IsGetReward = true; }
};

struct ChallengeMissionInfo {
    int MusicIndex = 0;
    int MissionLevel = 0;
    int CurScore = 0; // the week's best
    int GoalScore = 0;
    int RewardIndex = 0;
    bool IsComplete = false;
    bool IsGetReward = false;

    // Either flag closes the mission, so one marked as rewarded is closed even if it was never
    // marked complete.
    bool IsOpen() const { return !IsComplete && !IsGetReward; }
};

class ChallengeMissionInfoData : public RewardedMissionList<ChallengeMissionInfo, &ChallengeMissionInfo::MusicIndex> {
public:
    // The list can be changed through this, but MusicIndex is the lookup key, and altering it
    // makes the record answer to another song.
    std::deque<ChallengeMissionInfo>& ChallengeMissionInfoList() { return _records; }

    // Overwrites the whole record, so the score can go down here.
    void SetChallengeMission(int musicIndex, int missionLevel, int curScore, int goalScore, int rewardIndex,
                             bool isComplete, bool isGetReward) {
        FindOrAppend(musicIndex) = {musicIndex,  missionLevel, curScore,   goalScore,
                                    rewardIndex, isComplete,   isGetReward};
    }
    // These three do nothing for a song without a mission. The score only rises.
    void SetChallengeMissionScore(int musicIndex, int score);
    void SetChallengeMissionComplete(int musicIndex) {
        WriteIfPresent(&ChallengeMissionInfo::IsComplete, true, musicIndex);
    }
    void SetChallengeMissionGetReward(int musicIndex) {
        WriteIfPresent(&ChallengeMissionInfo::IsGetReward, true, musicIndex);
    }

    // Whether the song has an open mission; only then are its goal and level written.
    bool IsChallengeMission(int musicIndex, int& goalScore, int& missionLevel) const;
};

// One cell of the marble board.
struct MarbleMissionInfo {
    int MarbleIndex = 0;
    int MarbleEventType = 0;
    int MarbleRewardType = 0;
    int MarbleRewardValue = 0;
    bool IsComplete = false;
};

// Built on the plain record list, since a cell has no reward flag for the rewarded list to count.
class MarbleMissionInfoData : public RecordList<MarbleMissionInfo, &MarbleMissionInfo::MarbleIndex> {
public:
    const std::deque<MarbleMissionInfo>& MarbleMissionInfoList() const { return _records; }

    bool ContainsMarbleInfo(int marbleIndex) const { return Find(marbleIndex); }
    MarbleMissionInfo* GetMissionInfo(int marbleIndex) { return Find(marbleIndex); }
    MarbleMissionInfo& GetOrAddMissionInfo(int marbleIndex) { return FindOrAppend(marbleIndex); }
    void SetMarbleMission(int marbleIndex, int eventType, int rewardType, int rewardValue, bool isComplete) {
        FindOrAppend(marbleIndex) = {marbleIndex, eventType, rewardType, rewardValue, isComplete};
    }
    // An unknown cell is appended as complete, with its event and reward fields at 0.
    void SetMarbleMissionComplete(int marbleIndex) { FindOrAppend(marbleIndex).IsComplete = true; }
};

// The rewards taken on the current stamp board. One reward may stand on several slots, so an index may repeat.
class StampRewardInfoData {
public:
    const std::vector<int>& StampRewardInfoList() const { return _stampRewardInfoList; }
    void Clear() { _stampRewardInfoList.clear(); }

    // Appends in any case and returns nothing: two calls with 7 store 7 twice.
    void GetOrAddStampRewardInfo(int rewardIndex) { SetStampRewardInfo(rewardIndex); }
    void SetStampRewardInfo(int rewardIndex) { _stampRewardInfoList.push_back(rewardIndex); }
    bool GetStampRewardInfo(int rewardIndex) const { return std::ranges::count(_stampRewardInfoList, rewardIndex) > 0; }

private:
    std::vector<int> _stampRewardInfoList;
};

} // namespace KVRT::GameData
