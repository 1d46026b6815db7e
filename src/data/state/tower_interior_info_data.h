#pragma once

#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "data/state/record_list.h"
#include "data/tables/tower_types.h"

namespace KVRT {
BOOST_DEFINE_ENUM_CLASS(TowerInteriorState, None, Wait, WaitComplete, BatchComplete, End)
}

namespace KVRT::GameData {

// One place for an object on a floor.
struct TowerInteriorInfo {
    int ParentIndex = 0; // the floor's tower
    int FloorIndex = 0;
    int Order = 0; // from 1; 0 and below are fixed decoration
    bool IsUnLock = false;
    bool IsDefault = false;
    TowerInteriorType SelectType = TowerInteriorType::None;
    TowerInteriorState State = TowerInteriorState::None;
    std::string StartTime;
    bool IsWaitSupport = false;
    bool IsGetCompleteReward = false;
    bool IsGetBonusReward = false;
};

class TowerInteriorInfoData : public RecordList<TowerInteriorInfo, &TowerInteriorInfo::ParentIndex,
                                                &TowerInteriorInfo::FloorIndex, &TowerInteriorInfo::Order> {
public:
    const std::deque<TowerInteriorInfo>& TowerInteriorInfoList() const { return _records; }
    std::vector<TowerInteriorInfo*> GetTowerInteriorInfoList(int tower, int floor);

    TowerInteriorInfo* GetTowerInteriorInfo(int tower, int floor, int order) { return Find(tower, floor, order); }
    TowerInteriorInfo& GetOrAddTowerinteriorInfo(int tower, int floor, int order) {
        return FindOrAppend(tower, floor, order);
    }

    // These two add a missing record; the other setters leave it missing.
    void SetTowerInteriorInfo(int tower, int floor, int order, bool isUnLock, TowerInteriorType type,
                              TowerInteriorState state, std::string time, bool isWaitSupport, bool isGetCompleteReward,
                              bool isGetBonusReward);
    void SetSelectType(int tower, int floor, int order, TowerInteriorType type);

    void SetState(int tower, int floor, int order, TowerInteriorState state);
    void SetUnLock(int tower, int floor, int order);
    void SetTime(int tower, int floor, int order, std::string time);
    void SetWaitSupport(int tower, int floor, int order, bool flag);
    void SetCompleteReward(int tower, int floor, int order, bool flag);
    void SetBonusReward(int tower, int floor, int order, bool flag);

    bool IsGetCompleteReward(int tower, int floor, int order) const;
    bool IsGetBonusReward(int tower, int floor, int order) const;
    bool IsWaitSupportItem(int tower, int floor) const;
    // Whether a built object's reward waits to be taken.
    bool IsCompleteReward(int tower, int floor) const;
    static bool HasRewardToTake(const TowerInteriorInfo& slot);
    bool IsAllGetBonusReward(int tower, int floor) const;

    // Gives the slots of an old save the number of their tower's first floor. Run it after the floors' own migration.
    void MigrationTowerInteriorInfoData();

private:
    bool AnyOnFloor(int tower, int floor, bool (*matches)(const TowerInteriorInfo&)) const;
};

} // namespace KVRT::GameData
