/*
 * Answers requirement questions from the player's records: the floor lookups climb from floor 1 to
 * the player's level and stop at the first hit, and the placed check builds on the slot lookup.
 */
#include "tower/collection/collection_requirements.h"

#include "data/queries/tower_queries.h"
#include "data/state/data_manager.h"

namespace KVRT {

bool HasMaterials(const std::vector<int>& materials, const std::vector<int>& counts) {
    const auto& owned = DataManager::PlayerInfo.MaterialInfo;
    // The shorter list sets the length and a material of 0 asks for nothing, so materials {5, 0}
    // with counts {3, 9} need just three of material 5.
    for (std::size_t i = 0; i < materials.size() && i < counts.size(); ++i) {
        if (materials[i] != 0 && owned.GetMatrialCount(materials[i]) < counts[i]) return false;
    }
    return true;
}

GameData::TowerInfo* LowestFloorOf(int towerIndex) {
    auto& player = DataManager::PlayerInfo;
    for (int floor = 1; floor <= player.FloorLevel; ++floor) {
        if (auto* record = player.TowerInfo.GetTowerInfo(towerIndex, floor)) return record;
    }
    return nullptr;
}

GameData::TowerInteriorInfo* LowestSlotOf(int towerIndex, int interiorIndex) {
    // Slot records are keyed by the row's `Order`, so an unknown row leaves nothing to look for.
    const auto* row = TowerInteriorInfoUtility::GetInteriorData(interiorIndex);
    if (!row) return nullptr;
    auto& player = DataManager::PlayerInfo;
    for (int floor = 1; floor <= player.FloorLevel; ++floor) {
        if (auto* slot = player.TowerInteriorInfo.GetTowerInteriorInfo(towerIndex, floor, row->Order)) return slot;
    }
    return nullptr;
}

bool IsInteriorPlaced(int towerIndex, int interiorIndex) {
    const auto* slot = LowestSlotOf(towerIndex, interiorIndex);
    return slot && slot->State == TowerInteriorState::BatchComplete && slot->SelectType != TowerInteriorType::Default;
}

} // namespace KVRT
