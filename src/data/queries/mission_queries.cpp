/*
 * Answers questions about the mission tables, with one class for each table. Each has an accessor
 * that gives a const view of its table, and the lookups go through it by index or by another
 * column. The CheckEnumList methods instead take the table straight from Tables(), since a const
 * view would allow no change to it. Nothing is cached here, so each call works on the tables as
 * they are at that moment.
 */
#include "data/queries/mission_queries.h"

#include "data/queries/query_support.h"
#include "engine/base/random.h"

namespace KVRTUtility {

using namespace queries;

const Table<MissionInfoCSVData>& MissionInfoUtility::MissionTableData() {
    return Tables().MISSIONINFO;
}

const MissionInfoCSVData* MissionInfoUtility::GetMissionInfoData(int index) {
    return ByIndex(MissionTableData(), index);
}

Rows<MissionInfoCSVData> MissionInfoUtility::GetMissionInfoListByGroupType(MissionGroupType type) {
    // Selects by the value of the column, so several rows may share a group.
    return MissionTableData().Where(&MissionInfoCSVData::MissionGroupType, type);
}

void MissionInfoUtility::CheckEnumList() {
    constexpr auto kPrefix = "MissionInfo RemoveAt : ";
    // Two passes, one for each enum column, so a row has to hold a known value in both.
    DropUnknown<MissionGroupType>(Tables().MISSIONINFO, &MissionInfoCSVData::MissionGroupType, kPrefix);
    DropUnknown<MissionType>(Tables().MISSIONINFO, &MissionInfoCSVData::MissionType, kPrefix);
}

const Table<MissionRewardInfoCSVData>& MissionRewardInfoUtility::MissionRewardTableData() {
    return Tables().MISSION_REWARDINFO;
}

const MissionRewardInfoCSVData* MissionRewardInfoUtility::GetMissionRewardInfoData(int index) {
    return ByIndex(MissionRewardTableData(), index);
}

int MissionRewardInfoUtility::GetMissionRewardInfoIndexbyGrade(int grade) {
    const auto rows = MissionRewardTableData().Where(&MissionRewardInfoCSVData::Grade, grade);
    // The empty check must come first, as there would be no row to read an Index from. What is
    // returned is the row's Index, not its position among the grade's rows, so it can be passed to
    // GetMissionRewardInfoData. A caller can tell "none" from a reward only while no row has Index
    // 0.
    return rows.empty() ? 0 : rows[Random::Range(0, int(rows.size()))]->Index;
}

void MissionRewardInfoUtility::CheckEnumList() {
    DropUnknown<RewardType>(Tables().MISSION_REWARDINFO, &MissionRewardInfoCSVData::RewardType,
                            "MissionReward RemoveAt : ");
}

const Table<ChallengeMissionInfoCSVData>& ChallengeMissionInfoUtility::ChallengeTableData() {
    return Tables().CHALLENGE_MISSIONINFO;
}

const ChallengeMissionInfoCSVData* ChallengeMissionInfoUtility::GetChallengeMissionInfoDataByLevel(int level) {
    // Searches the Level column; a level is not an index into the table.
    return ChallengeTableData().Find(&ChallengeMissionInfoCSVData::Level, level);
}

const Table<ChallengeItemCSVData>& ChallengeItemDataUtility::ChallengeItemTableData() {
    return Tables().CHALLENGEITEMDATA;
}

const ChallengeItemCSVData* ChallengeItemDataUtility::GetChallengeItemData(int index) {
    return ByIndex(ChallengeItemTableData(), index);
}

const ChallengeItemCSVData* ChallengeItemDataUtility::GetChallengeItemData(RewardType type) {
    // Searches by the kind of reward. A plain int cannot convert to RewardType, so it always
    // selects the overload by index.
    return ChallengeItemTableData().Find(&ChallengeItemCSVData::RewardType, type);
}

void ChallengeItemDataUtility::CheckEnumList() {
    DropUnknown<RewardType>(Tables().CHALLENGEITEMDATA, &ChallengeItemCSVData::RewardType, "ChallengeItem RemoveAt : ");
}

const Table<StampMissionInfoCSVData>& StampMissionInfoUtility::StampMissionTableData() {
    return Tables().STAMPMISSIONINFO;
}

const StampMissionInfoCSVData* StampMissionInfoUtility::GetStampMissionInfoData(int index) {
    return ByIndex(StampMissionTableData(), index);
}

const StampMissionInfoCSVData* StampMissionInfoUtility::GetStampMissionInfoDatabyOrder(int order) {
    // Order is the board's place in the sequence and is separate from the Index that
    // GetStampMissionInfoData takes.
    return StampMissionTableData().Find(&StampMissionInfoCSVData::Order, order);
}

int StampMissionInfoUtility::GetStampMaxOrder() {
    constexpr int kRepeating = StampMissionInfoCSVData::RepeatingOrder;
    // Before the table is loaded the answer is the repeating order itself, so a caller can get
    // that value although no board has been looked at.
    if (!StampMissionTableData().IsLoaded()) return kRepeating;
    // The repeating board is left out so that its order cannot be taken for the largest: with
    // boards 1, 2 and 3 beside it, the result is 3. The lambda needs no capture because kRepeating
    // is a compile-time constant.
    const auto boards = StampMissionTableData().Where([](const auto& row) { return row.Order != kRepeating; });
    return Largest(boards, &StampMissionInfoCSVData::Order);
}

int StampMissionInfoUtility::GetStampMaxThemaIndex() {
    // Counts in the repeating board too, unlike GetStampMaxOrder, and makes no check for a loaded
    // table.
    return Largest(StampMissionTableData().All(), &StampMissionInfoCSVData::StampThemaIndex);
}

const Table<MarbleMissionInfoCSVData>& MarbleMissionInfoUtility::MarbleMissionTableData() {
    return Tables().MARBLEMISSIONINFO;
}

const MarbleMissionInfoCSVData* MarbleMissionInfoUtility::GetMarbleMissionInfoData(int index) {
    return ByIndex(MarbleMissionTableData(), index);
}

} // namespace KVRTUtility
