#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/tables/table.h"
#include "data/tables/tower_records.h"
#include "engine/base/callback.h"

namespace engine {
class Template;
}

namespace KVRTUtility {

class TowerInfoUtility {
public:
    static const Table<TowerInfoCSVData>& TowerInfoTableData();
    // A blank row for an unknown tower; null only before the table is loaded.
    static const TowerInfoCSVData* GetTowerInfoData(int towerIndex);
    // The towers that the player has not built yet, by `Index`.
    static Rows<TowerInfoCSVData> GetNextTowerList();
    // Floors can be repeated, so there is no last one.
    static bool IsEndTower() { return false; }
    static int GetMaxLevel();
    static std::string GetSpineName(int towerIndex);

    // The tower's background in note play, loaded once. `complete` is not called when there is none.
    static void GetInGameTowerPrefab(int towerIndex, Action<std::shared_ptr<Template>> complete);
    static void ClearAll_InGameThema();
};

class TowerInteriorInfoUtility {
public:
    static const Table<TowerInteriorInfoCSVData>& TowerInteriorData();
    // A floor's slots in building order.
    static Rows<TowerInteriorInfoCSVData> GetTowerInteriorsData(int towerIndex);
    static const TowerInteriorInfoCSVData* GetInteriorData(int towerIndex, int order);
    static const TowerInteriorInfoCSVData* GetInteriorData(int index);
    static int GetFloorLastOrder(int towerIndex);
    static bool IsBonusRewardInteriorData(int towerIdx, int order, bool isClone);
    static void CheckEnumList();
};

class TowerInteriorEtcInfoUtility {
public:
    static const Table<TowerInteriorEtcInfoCSVData>& TowerinteriorEtcData();
    static const TowerInteriorEtcInfoCSVData* GetInteriorEtcDataByIndex(int index);
    static const TowerInteriorEtcInfoCSVData* GetInteriorEtcDataByType(int towerIndex, int interiorIndex,
                                                                       TowerInteriorType type);
    static const TowerInteriorEtcInfoCSVData* GetInteriorEtcDataByInteriorIndex(int towerIndex, int interiorIndex);
    static std::string GetSpriteName(int interiorIndex, TowerInteriorType type);
    // A style as the player reads it: it names its object as well ("Paper Lanterns (Lamp)"), unless its own name
    // holds the object's already, so that a built object is known by the name it had in the list.
    static std::string DisplayName(const TowerInteriorEtcInfoCSVData& style);
    // Whether `word` stands in `text` as a word of its own, in any case: "Notice Board" holds "Board", "Chalkboard"
    // does not. In Chinese, Japanese and Thai, which mark no words, anywhere it is found.
    static bool HoldsWord(std::string_view text, std::string_view word);
    static Rows<TowerInteriorEtcInfoCSVData> GetSpecialItemList();
    static void CheckEnumList();
};

class TowerCostInfoUtility {
public:
    static const Table<TowerCostInfoCSVData>& TowerCostData();
    // The last row serves every higher floor.
    static const TowerCostInfoCSVData* GetTowerCostInfo(int floorLevel);
};

class RecipeInfoUtility {
public:
    static const Table<RecipeInfoCSVData>& RecipeTableData();
    static const RecipeInfoCSVData* GetRecipeInfoData(int recipeIndex);
    // The recipe that an object unlocks.
    static const RecipeInfoCSVData* GetRecipeInfoDataByInteriorIdx(int interiorIndex);
    static CollectionType GetCollectionType(int interiorIndex);
    static bool IsGetRecipeItem(int interiorIndex);
    static Rows<RecipeInfoCSVData> GetCollectionTypeOfList(CollectionType type);
    static int GetTotalRecipeCount(CollectionType type);
    static void CheckEnumList();
};

class MaterialInfoUtility {
public:
    static const Table<MaterialInfoCSVData>& MaterialTableData();
    static const MaterialInfoCSVData* GetMaterialData(int materialIndex);
};

} // namespace KVRTUtility
