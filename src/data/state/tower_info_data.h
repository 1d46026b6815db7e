#pragma once

#include <string>

#include <boost/describe/enum.hpp>

#include "data/state/record_list.h"

namespace KVRT {
BOOST_DEFINE_ENUM_CLASS(FloorBgType, A, B, C)
}

namespace KVRT::GameData {

// One built floor.
struct TowerInfo {
    int Index = 0;      // the tower, which is the floor's theme
    int FloorIndex = 0; // counted over the whole building, from 1
    bool IsUnLock = false;
    bool IsSupportStart = false;
    std::string SupportTime;
    int RandomTime = 0;
    int ActiveCount = 0;
    int BgType = 0;       // a `FloorBgType`
    bool IsClone = false; // repeats a tower opened on an earlier floor
};

// Saves from before floors were numbered hold floor 0, which the lookups read as floor 1.
class TowerInfoData : public RecordList<TowerInfo, &TowerInfo::Index, &TowerInfo::FloorIndex> {
public:
    const std::deque<TowerInfo>& TowerInfoList() const { return _records; }
    // Leaves the ground floor, which every player owns.
    void Clear();

    TowerInfo* GetTowerInfo(int index, int floorIndex) { return Find(index, floorIndex == 0 ? 1 : floorIndex); }
    TowerInfo& GetOrAddTowerInfo(int index, int floorIndex);
    // The tower's first floor.
    TowerInfo* GetPreTowerInfo(int index);

    void SetTowerInfo(int index, int floorIndex, bool isUnLock, bool isSupportStart, std::string supportTime,
                      int randomTime, int activeCount, int bgType, bool isClone);
    void SetTowerUnLock(int index, int floorIndex, bool isUnLock);
    // Starts a support cycle.
    void SetTime(int index, int floorIndex, std::string supportTime, int randomTime, int activeCount);
    void SetSupportStart(int index, int floorIndex, bool flag);

    // The floor's position in the list, from 1; 0 when it is missing.
    int GetTowerLevel(int index, int floorIndex) const;
    // The tower of the newest floor.
    int GetLastTowerInfo() const { return _records.empty() ? 1 : _records.back().Index; }
    bool IsOpenTower(int index) const { return FloorCount(index) > 0; }
    int GetMaxFloor(int index) const;
    bool IsCloneCheck(int index) const { return FloorCount(index) > 1; }

    // Numbers the floors of an old save.
    void MigrationTowerInfoData();

private:
    int FloorCount(int index) const;
};

} // namespace KVRT::GameData
