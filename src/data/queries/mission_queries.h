/*
 * Declares stateless, purely static queries over the mission tables, so no object is needed and
 * the tables remain the only source of data. Single rows are answered as pointers to const, groups
 * as Rows.
 */
#pragma once

#include "data/tables/mission_records.h"
#include "data/tables/table.h"

namespace KVRTUtility {

class MissionInfoUtility {
public:
    static const Table<MissionInfoCSVData>& MissionTableData();
    static const MissionInfoCSVData* GetMissionInfoData(int index);
    static Rows<MissionInfoCSVData> GetMissionInfoListByGroupType(MissionGroupType type);
    // Covers both the group type and the mission type.
    static void CheckEnumList();
};

class MissionRewardInfoUtility {
public:
    static const Table<MissionRewardInfoCSVData>& MissionRewardTableData();
    static const MissionRewardInfoCSVData* GetMissionRewardInfoData(int index);
    // Draws one of the grade's rewards; 0 when it has none.
    static int GetMissionRewardInfoIndexbyGrade(int grade);
    // Checks the reward type only; Grade is a plain number and is not looked at.
    static void CheckEnumList();
};

class ChallengeMissionInfoUtility {
public:
    static const Table<ChallengeMissionInfoCSVData>& ChallengeTableData();
    // This table is looked up by level alone.
    static const ChallengeMissionInfoCSVData* GetChallengeMissionInfoDataByLevel(int level);
};

class ChallengeItemDataUtility {
public:
    static const Table<ChallengeItemCSVData>& ChallengeItemTableData();
    static const ChallengeItemCSVData* GetChallengeItemData(int index);
    // For a caller that knows the reward but not its row.
    static const ChallengeItemCSVData* GetChallengeItemData(RewardType type);
    static void CheckEnumList();
};

class StampMissionInfoUtility {
public:
    static const Table<StampMissionInfoCSVData>& StampMissionTableData();
    static const StampMissionInfoCSVData* GetStampMissionInfoData(int index);
    // Takes a board's Order, so a result of GetStampMaxOrder fits here and not in
    // GetStampMissionInfoData.
    static const StampMissionInfoCSVData* GetStampMissionInfoDatabyOrder(int order);
    // The last board before the repeating one.
    static int GetStampMaxOrder();
    // The largest StampThemaIndex in the whole table, not the number of different ones.
    static int GetStampMaxThemaIndex();
};

class MarbleMissionInfoUtility {
public:
    static const Table<MarbleMissionInfoCSVData>& MarbleMissionTableData();
    static const MarbleMissionInfoCSVData* GetMarbleMissionInfoData(int index);
};

} // namespace KVRTUtility
