/*
 * Rows for the tower's floors, their slots, the objects that fill them, and what these cost. A
 * slot does not hold its objects: `InteriorGroup` gives numbers to look up as the `Index` of
 * `TowerInteriorEtcInfoCSVData`. Lists that belong together are separate columns matched by
 * position, and the structs do not enforce equal lengths. Each struct is followed by a
 * Boost.Describe list, which has to grow with it for a new field to be seen by name.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "data/csv/csv_column_attribute.h"
#include "data/tables/reward_type.h"
#include "data/tables/tower_types.h"

namespace KVRT {

// One floor design.
struct TowerInfoCSVData {
    int Index = 0;
    std::string TowerName;
    bool Use = false;
    int BgCount = 0;
    std::string PrefabName;
    std::string IconName;
    std::string BG_PrefabName;
    std::string CompleteSpine;
    std::vector<int> ColorGroup;     // TowerColorGroup
    std::vector<std::string> BgName; // a text key per background, in `FloorBgType` order
};
BOOST_DESCRIBE_STRUCT(TowerInfoCSVData, (),
                      (Index, TowerName, Use, BgCount, PrefabName, IconName, BG_PrefabName, CompleteSpine, ColorGroup,
                       BgName))

// One slot of a floor. Each reward list holds `RewardType` codes and is followed by its amounts.
struct TowerInteriorInfoCSVData {
    int Index = 0;
    std::string ItemName;
    int InteriorCount = 0;
    std::vector<int> InteriorGroup; // the variants, as TowerInteriorEtcInfo indexes
    bool Default = false;
    bool Support = false;
    int SupportTime = 0;
    int TowerIndex = 0;
    std::vector<int> CompleteReward;
    // Matched with `CompleteReward` by position: codes {a, b} with amounts {100, 5} give 100 of a
    // and 5 of b. Sorting or trimming one list alone would pay the wrong amounts. The two bonus
    // pairs below work the same way.
    std::vector<int> CompleteRewardValue;
    std::vector<int> BonusReward;
    std::vector<int> BonusRewardValue;
    std::vector<int> CloneBonusReward;
    std::vector<int> CloneBonusRewardValue;
    int Order = 0;
    int Cost = 0;      // tickets
    int BatchTime = 0; // seconds
    int CloneCost = 0;
    int CloneBatchTime = 0;
    // Counts from 1 while the list counts from 0, so 2 means `InteriorGroup[1]`. Rule out 0 before
    // subtracting, or the position becomes -1.
    int CreatType = 0; // the variant, from 1, that a video pays for, or 0

    // Names both single ints and lists of ints, so code that goes through these columns cannot
    // assume one number for each name.
    static constexpr std::string_view Amounts[] = {
        "SupportTime", "CompleteRewardValue", "BonusRewardValue", "CloneBonusRewardValue",
        "Cost",        "BatchTime",           "CloneCost",        "CloneBatchTime"};
};
BOOST_DESCRIBE_STRUCT(TowerInteriorInfoCSVData, (),
                      (Index, ItemName, InteriorCount, InteriorGroup, Default, Support, SupportTime, TowerIndex,
                       CompleteReward, CompleteRewardValue, BonusReward, BonusRewardValue, CloneBonusReward,
                       CloneBonusRewardValue, Order, Cost, BatchTime, CloneCost, CloneBatchTime, CreatType))

// One object that can stand in a slot.
struct TowerInteriorEtcInfoCSVData {
    int Index = 0;
    std::string ItemName;
    // Above 3 (`TypeB`) the object is special, so 4 is `SpecialTypeA`. The spelling is part of the
    // name that reflection reports: changing it would break whatever matches a column by that
    // name.
    int TowerInteriarType = 0; // TowerInteriorType
    int CollectionSortOrder = 0;
    // An unset value is 0, `None`, which is not the same as `Default`, 5.
    int Craft = 0; // CraftType
    std::vector<int> MaterialList;
    std::vector<int> MaterialConsumeCounts;
    int GoldenTicketCount = 0;
    int RubyCount = 0;
    int TowerIndex = 0;
    int InteriorIndex = 0;
    std::vector<int> ShopIndexs;
    std::string TypeSprite;
    std::string Description; // stem of the keys of its speeches
    int DescriptionMax = 0;
    int SupportSoundType = 0;

    static constexpr std::string_view Amounts[] = {"MaterialConsumeCounts", "GoldenTicketCount", "RubyCount"};
};
BOOST_DESCRIBE_STRUCT(TowerInteriorEtcInfoCSVData, (),
                      (Index, ItemName, TowerInteriarType, CollectionSortOrder, Craft, MaterialList,
                       MaterialConsumeCounts, GoldenTicketCount, RubyCount, TowerIndex, InteriorIndex, ShopIndexs,
                       TypeSprite, Description, DescriptionMax, SupportSoundType))

// The costs and caps of one floor level.
struct TowerCostInfoCSVData {
    // The level takes the place of an `Index` here. `Table::Find` works with this column, but
    // `Table::Merge` compares `T::Index` and would not compile for this record.
    int FloorLevel = 0;
    int NextFloorCost = 0;
    int CurrencyType = 0;
    int GoodsLimit = 0; // most gold for one song
    int ChallengeGoodsLimit = 0;
    int SupportTimeMax = 0;
    int ActiveSupportCountMax = 0;
    int BonusBoxLimit = 0;
    int MaterialBoxLimit = 0;

    static constexpr std::string_view Amounts[] = {
        "NextFloorCost",         "GoodsLimit",    "ChallengeGoodsLimit", "SupportTimeMax",
        "ActiveSupportCountMax", "BonusBoxLimit", "MaterialBoxLimit"};
};
BOOST_DESCRIBE_STRUCT(TowerCostInfoCSVData, (),
                      (FloorLevel, NextFloorCost, CurrencyType, GoodsLimit, ChallengeGoodsLimit, SupportTimeMax,
                       ActiveSupportCountMax, BonusBoxLimit, MaterialBoxLimit))

// One entry of the collection book.
struct RecipeInfoCSVData {
    int Index = 0;
    int RecipeSortOrder = 0;
    int Grade = 0;
    bool Event = false;
    std::string SpriteIcon;
    std::string RecipeNameCode;
    std::string RecipeStoryCode;
    // Says what kind of thing the entry is: 1 a `Thema`, 2 a `NoteSkin`, 3 a `SpecialObject`.
    int Recipe = 0; // CollectionType
    int Craft = 0;  // CraftType
    std::vector<int> MaterialList;
    std::vector<int> MaterialConsumeCounts;
    int RubyCount = 0;
    int TowerIndex = 0;
    int InteriorIndex = 0;
    std::vector<int> ShopIndexs;

    static constexpr std::string_view Amounts[] = {"MaterialConsumeCounts", "RubyCount"};
};
BOOST_DESCRIBE_STRUCT(RecipeInfoCSVData, (),
                      (Index, RecipeSortOrder, Grade, Event, SpriteIcon, RecipeNameCode, RecipeStoryCode, Recipe, Craft,
                       MaterialList, MaterialConsumeCounts, RubyCount, TowerIndex, InteriorIndex, ShopIndexs))

struct MaterialInfoCSVData {
    int Index = 0;
    std::string MaterialName;
    // May be a fraction: at 0.5, three missing units come to 1.5 rubies. The record keeps the
    // exact weight, and rounding is up to the code that adds it up.
    float RubyWeight = 0; // rubies for each missing unit

    // Names a float column, unlike the other `Amounts` lists for the tower, so reading these
    // columns as ints would cut the fraction off.
    static constexpr std::string_view Amounts[] = {"RubyWeight"};
};
BOOST_DESCRIBE_STRUCT(MaterialInfoCSVData, (), (Index, MaterialName, RubyWeight))

} // namespace KVRT
