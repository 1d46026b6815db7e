#pragma once

#include <memory>
#include <vector>

#include "data/tables/tower_records.h"
#include "data/tables/tower_types.h"
#include "lobby/scene/collection_open_type.h"

namespace engine {
class Sprite;
}

namespace KVRT {

// What the player can do with one entry of the book. The values are ordered for the state sorts.
enum class CollectState {
    None,
    CollectReady,          // every requirement met
    CollectRuby,           // unlocked by the channel's own rules
    CollectLock,           // a condition is not met yet
    Collecting,            // conditions met, materials short
    CollectComplete,       // owned
    CollectApplying,       // owned, and the player's default look
    CollectCustomApplying, // owned, and the look of the song the book is open for
    CollectCash,           // unlocked by the channel's own rules
};

// One entry of the grid, made afresh at every load.
struct CollectionItemInfo {
    int Index = 0;     // recipe index, or the special object's row
    int SortOrder = 0; // the number shown
    int musicIndex = 0;
    bool IsUnLock = false, IsComplete = false, IsNew = false, IsLike = false;
    int SpecailSortOrder = 0;
    CollectionType collectionType = CollectionType::None;
    CollectState stateType = CollectState::None;
    CollectionOpenType collectionOpenType = CollectionOpenType::None;
    std::vector<std::shared_ptr<Sprite>> iconSprites;
    const RecipeInfoCSVData* RecipeCSVData = nullptr;
    const TowerInteriorEtcInfoCSVData* TowerInteriorEtcCsvData = nullptr;
};

// One row of the grid: up to three entries.
struct CollectionScrollItemInfo {
    std::vector<CollectionItemInfo> infoList;
};

} // namespace KVRT
