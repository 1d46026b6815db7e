/*
 * Keeps the state of the object slots on the floors, each found by tower, floor and order. Setters
 * and getters for one slot use the indexed lookup of the base class, while questions about a whole
 * floor go through `AnyOnFloor`, which scans the records. The migration also reads the player's
 * floor list, so that list has to be numbered first.
 */
#include "data/state/tower_interior_info_data.h"

#include "data/state/data_manager.h"

namespace KVRT::GameData {

using Slot = TowerInteriorInfo;

// Slots come in the order they were added, not sorted by `Order`. The pointers lead to the records
// themselves, so changes through them are kept, and they stay good until `Clear`.
std::vector<Slot*> TowerInteriorInfoData::GetTowerInteriorInfoList(int tower, int floor) {
    std::vector<Slot*> slots;
    for (Slot& slot : _records) {
        if (slot.ParentIndex == tower && slot.FloorIndex == floor) slots.push_back(&slot);
    }
    return slots;
}

void TowerInteriorInfoData::SetTowerInteriorInfo(int tower, int floor, int order, bool isUnLock, TowerInteriorType type,
                                                 TowerInteriorState state, std::string time, bool isWaitSupport,
                                                 bool isGetCompleteReward, bool isGetBonusReward) {
    // Replaces the whole record. `IsDefault` is not among the values, so it goes back to false
    // even on a slot that had it set.
    FindOrAppend(tower, floor, order) = {.ParentIndex = tower,
                                         .FloorIndex = floor,
                                         .Order = order,
                                         .IsUnLock = isUnLock,
                                         .SelectType = type,
                                         .State = state,
                                         .StartTime = std::move(time),
                                         .IsWaitSupport = isWaitSupport,
                                         .IsGetCompleteReward = isGetCompleteReward,
                                         .IsGetBonusReward = isGetBonusReward};
}

void TowerInteriorInfoData::SetSelectType(int tower, int floor, int order, TowerInteriorType type) {
    FindOrAppend(tower, floor, order).SelectType = type;
}

void TowerInteriorInfoData::SetState(int tower, int floor, int order, TowerInteriorState state) {
    WriteIfPresent(&Slot::State, state, tower, floor, order);
}

void TowerInteriorInfoData::SetUnLock(int tower, int floor, int order) {
    WriteIfPresent(&Slot::IsUnLock, true, tower, floor, order);
}

void TowerInteriorInfoData::SetTime(int tower, int floor, int order, std::string time) {
    WriteIfPresent(&Slot::StartTime, std::move(time), tower, floor, order);
}

void TowerInteriorInfoData::SetWaitSupport(int tower, int floor, int order, bool flag) {
    WriteIfPresent(&Slot::IsWaitSupport, flag, tower, floor, order);
}

void TowerInteriorInfoData::SetCompleteReward(int tower, int floor, int order, bool flag) {
    // Fixed decoration carries no rewards, so a call for order 0 or below changes nothing.
    if (order > 0) WriteIfPresent(&Slot::IsGetCompleteReward, flag, tower, floor, order);
}

void TowerInteriorInfoData::SetBonusReward(int tower, int floor, int order, bool flag) {
    if (order > 0) WriteIfPresent(&Slot::IsGetBonusReward, flag, tower, floor, order);
}

bool TowerInteriorInfoData::IsGetCompleteReward(int tower, int floor, int order) const {
    // The order is tested first, so decoration reads as not taken whatever its record holds.
    return order > 0 && Read(&Slot::IsGetCompleteReward, tower, floor, order);
}

bool TowerInteriorInfoData::IsGetBonusReward(int tower, int floor, int order) const {
    return order > 0 && Read(&Slot::IsGetBonusReward, tower, floor, order);
}

bool TowerInteriorInfoData::IsWaitSupportItem(int tower, int floor) const {
    return AnyOnFloor(tower, floor, [](const Slot& slot) { return slot.IsWaitSupport; });
}

bool TowerInteriorInfoData::IsCompleteReward(int tower, int floor) const {
    return AnyOnFloor(tower, floor, &HasRewardToTake);
}

// A slot of order 2 that is in `BatchComplete` with a type other than `Default` has a reward
// waiting. Once `SetCompleteReward` marks it as taken, the answer turns false.
bool TowerInteriorInfoData::HasRewardToTake(const Slot& slot) {
    return slot.Order > 0 && !slot.IsGetCompleteReward && slot.State == TowerInteriorState::BatchComplete &&
           slot.SelectType != TowerInteriorType::Default;
}

// Looks for a slot that still lacks its bonus. With orders 0, 1 and 2, only 1 and 2 need to have
// theirs taken. A floor with no slots gives true.
bool TowerInteriorInfoData::IsAllGetBonusReward(int tower, int floor) const {
    return !AnyOnFloor(tower, floor, [](const Slot& slot) { return slot.Order > 0 && !slot.IsGetBonusReward; });
}

void TowerInteriorInfoData::MigrationTowerInteriorInfoData() {
    for (Slot& slot : _records) {
        const TowerInfo* floor = DataManager::PlayerInfo.TowerInfo.GetPreTowerInfo(slot.ParentIndex);
        // Before the floors are numbered this would copy another 0. Slots that already have a
        // number keep it, and a slot whose tower has no floor stays at 0.
        if (slot.FloorIndex == 0 && floor) slot.FloorIndex = floor->FloorIndex;
    }
    // Floor numbers changed in place, and they are part of the key, so the index has to be
    // rebuilt.
    Reindex();
}

// `matches` is a plain function pointer, so a lambda passed here cannot capture anything.
bool TowerInteriorInfoData::AnyOnFloor(int tower, int floor, bool (*matches)(const Slot&)) const {
    return std::ranges::any_of(_records, [&](const Slot& slot) {
        return slot.ParentIndex == tower && slot.FloorIndex == floor && matches(slot);
    });
}

} // namespace KVRT::GameData
