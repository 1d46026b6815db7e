/*
 * Manages the list of built floors, whose order carries meaning: the first record of a tower is
 * its first floor, and a record's place gives its level. Changes to a single floor go through
 * `GetTowerInfo` and do nothing when the floor is missing, except for `SetTowerInfo`, which adds
 * it. Tower-wide questions scan the list instead.
 */
#include "data/state/tower_info_data.h"

namespace KVRT::GameData {

// Hides the base method, which is not virtual: a call through the base type would leave the list
// without its ground floor.
void TowerInfoData::Clear() {
    RecordList::Clear();
    Append(1, 1).IsUnLock = true;
}

TowerInfo& TowerInfoData::GetOrAddTowerInfo(int index, int floorIndex) {
    TowerInfo* floor = GetTowerInfo(index, floorIndex);
    return floor ? *floor : Append(index, floorIndex);
}

TowerInfo* TowerInfoData::GetPreTowerInfo(int index) {
    const auto found = std::ranges::find(_records, index, &TowerInfo::Index);
    return found == _records.end() ? nullptr : &*found;
}

void TowerInfoData::SetTowerInfo(int index, int floorIndex, bool isUnLock, bool isSupportStart, std::string supportTime,
                                 int randomTime, int activeCount, int bgType, bool isClone) {
    // The values are matched to the fields of `TowerInfo` by position, so both must keep the same
    // order.
    GetOrAddTowerInfo(index, floorIndex) = {index,      floorIndex,  isUnLock, isSupportStart, std::move(supportTime),
                                            randomTime, activeCount, bgType,   isClone};
}

void TowerInfoData::SetTowerUnLock(int index, int floorIndex, bool isUnLock) {
    if (TowerInfo* floor = GetTowerInfo(index, floorIndex)) floor->IsUnLock = isUnLock;
}

void TowerInfoData::SetTime(int index, int floorIndex, std::string supportTime, int randomTime, int activeCount) {
    if (TowerInfo* floor = GetTowerInfo(index, floorIndex)) {
        floor->IsSupportStart = true;
        floor->SupportTime = std::move(supportTime);
        floor->RandomTime = randomTime;
        floor->ActiveCount = activeCount;
    }
}

void TowerInfoData::SetSupportStart(int index, int floorIndex, bool flag) {
    if (TowerInfo* floor = GetTowerInfo(index, floorIndex)) floor->IsSupportStart = flag;
}

// With floors (1, 1), (2, 2), (1, 3) in the list, tower 1 and floor 3 give 3.
int TowerInfoData::GetTowerLevel(int index, int floorIndex) const {
    for (int position = 1; const TowerInfo& floor : _records) {
        if (floor.Index == index && floor.FloorIndex == floorIndex) return position;
        ++position;
    }
    return 0;
}

// Searches from the back, so it gives the number of the tower's newest floor, which is the highest
// as long as floors are appended in rising order.
int TowerInfoData::GetMaxFloor(int index) const {
    const auto last = std::ranges::find(_records.rbegin(), _records.rend(), index, &TowerInfo::Index);
    return last == _records.rend() ? 0 : last->FloorIndex;
}

void TowerInfoData::MigrationTowerInfoData() {
    for (int position = 1; const TowerInfo& floor : _records) {
        // Never null, since `floor` itself belongs to that tower. Three records of towers 1, 2 and
        // 3, all with floor 0, become floors 1, 2 and 3.
        TowerInfo& first = *GetPreTowerInfo(floor.Index);
        if (first.FloorIndex == 0) first.FloorIndex = position;
        ++position;
    }
    // The floor number is part of the key, so an index built under 0 would miss the new numbers.
    Reindex();
}

int TowerInfoData::FloorCount(int index) const {
    return int(std::ranges::count(_records, index, &TowerInfo::Index));
}

} // namespace KVRT::GameData
