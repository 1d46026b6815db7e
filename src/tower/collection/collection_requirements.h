// What the book and the crafting panel both ask of the player's state.
#pragma once

#include <vector>

#include "data/state/tower_info_data.h"
#include "data/state/tower_interior_info_data.h"

namespace KVRT {

// Every listed material is owned at least in its count; a missing record counts 0.
bool HasMaterials(const std::vector<int>& materials, const std::vector<int>& counts);
// The record of the lowest floor built of that tower, or none.
GameData::TowerInfo* LowestFloorOf(int towerIndex);
// The slot of an interior row (by its `Index`) on the lowest floor of its tower that has one, or none.
GameData::TowerInteriorInfo* LowestSlotOf(int towerIndex, int interiorIndex);
// That slot's object stands, in a style of the player's choosing.
bool IsInteriorPlaced(int towerIndex, int interiorIndex);

} // namespace KVRT
