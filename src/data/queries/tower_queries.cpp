/*
 * Answers queries about towers, their interior slots and styles, floor costs, recipes and
 * materials, reading the rows from Tables() at each call. Styles and recipes refer to a slot by
 * InteriorIndex, and DisplayName follows that link to put the object's name beside the style's.
 * GetNextTowerList also depends on the player's progress, which it asks of DataManager. The
 * in-game backgrounds are kept between calls, from their first load until ClearAll_InGameThema
 * drops them.
 */
#include "data/queries/tower_queries.h"

#include <algorithm>
#include <map>

#include "core/assets/addressable_loader.h"
#include "data/queries/language_utility.h"
#include "data/queries/query_support.h"
#include "data/state/data_manager.h"
#include "engine/scene/template.h"
#include "engine/text/utf8.h"

namespace KVRTUtility {
namespace {

using namespace queries;
using Slot = TowerInteriorInfoCSVData;
using Variant = TowerInteriorEtcInfoCSVData;

// Loaded backgrounds by tower index. The map shares ownership, so a background stays in memory at
// least as long as its entry does.
std::map<int, std::shared_ptr<Template>> inGameBackgrounds;

// Small letters of the scripts that the game's languages write: Latin, Vietnamese, Greek and Cyrillic.
char32_t SmallLetter(char32_t c) {
    // In these blocks a small letter lies 0x20 after its capital, as A (0x41) and a (0x61). 0xD7
    // is the multiplication sign, which sits among the Latin capitals and has no small form.
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB) ||
        (c >= 0x410 && c <= 0x42F))
        return c + 0x20;
    // This Cyrillic row lies 0x50 before its small letters: 0x401 becomes 0x451.
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    // Here capitals and small letters alternate, so an even code moves to the odd one after it:
    // 0x100 becomes 0x101.
    if (((c >= 0x100 && c <= 0x17F) || (c >= 0x1E00 && c <= 0x1EFF)) && c % 2 == 0) return c + 1;
    return c;
}

// A letter of a script that puts spaces between its words; those of Chinese, Japanese and Thai join into words
// unmarked, so there a name stands as a word wherever it is found.
bool JoinsAWord(char32_t c) {
    // HoldsWord lowers both texts first, which is why A to Z are not tested here.
    if (c < 0x80) return (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9');
    // Leaves out the multiplication and division signs. The last two ranges are Korean letters and
    // syllables, since Korean does put spaces between words.
    return (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x370 && c <= 0x52F) ||
           (c >= 0x1E00 && c <= 0x1EFF) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0xAC00 && c <= 0xD7A3);
}

} // namespace

bool TowerInteriorEtcInfoUtility::HoldsWord(std::string_view text, std::string_view word) {
    // Decoded to code points so that the neighbours examined below are whole characters, not
    // single bytes of a UTF-8 sequence.
    std::u32string whole = utf8::Decode(text), part = utf8::Decode(word);
    if (part.empty()) return true;
    // Both texts get the same treatment, or a difference in case or an invisible mark would hide a
    // match.
    for (auto* each : {&whole, &part}) {
        // Where Thai marks a word's end is no letter of the name.
        std::erase(*each, U'\u200B');
        std::ranges::transform(*each, each->begin(), SmallLetter);
    }
    // Goes on to the next place when one fails. For "star" in "starlight star", the match at 0 is
    // refused because "l" continues the word; the one at 10 follows a space and ends the text, so
    // it counts.
    for (std::size_t at = whole.find(part); at != std::u32string::npos; at = whole.find(part, at + 1)) {
        const std::size_t end = at + part.size();
        // A match is cut out of a longer word only if the characters on both sides of its edge are
        // word letters. A name that ends in a bracket, for instance, cannot be continued by the
        // letter after it.
        const bool before = at > 0 && JoinsAWord(whole[at - 1]) && JoinsAWord(part.front());
        const bool after = end < whole.size() && JoinsAWord(whole[end]) && JoinsAWord(part.back());
        if (!before && !after) return true;
    }
    return false;
}

namespace {

// Decides by the first value alone: an empty list and {0} mean no bonus, {3} means one. The
// emptiness test has to come first, as front() needs an element.
bool StartsNonZero(const std::vector<int>& values) {
    return !values.empty() && values.front() != 0;
}

} // namespace

const Table<TowerInfoCSVData>& TowerInfoUtility::TowerInfoTableData() {
    return Tables().TOWERINFO;
}

const TowerInfoCSVData* TowerInfoUtility::GetTowerInfoData(int towerIndex) {
    // Zero and negative indexes skip the lookup and take the same path as an unknown tower.
    return OrBlank(TowerInfoTableData(), towerIndex > 0 ? ByIndex(TowerInfoTableData(), towerIndex) : nullptr);
}

Rows<TowerInfoCSVData> TowerInfoUtility::GetNextTowerList() {
    auto towers = TowerInfoTableData().Where(
        [](const auto& tower) { return !DataManager::PlayerInfo.TowerInfo.IsOpenTower(tower.Index); });
    // Rows that share an Index keep the table's order.
    std::ranges::stable_sort(towers, {}, &TowerInfoCSVData::Index);
    return towers;
}

int TowerInfoUtility::GetMaxLevel() {
    // Takes the number of towers as the highest level, one level to a row.
    return TowerInfoTableData().Count();
}

std::string TowerInfoUtility::GetSpineName(int towerIndex) {
    return ValueOf(GetTowerInfoData(towerIndex), &TowerInfoCSVData::CompleteSpine);
}

void TowerInfoUtility::GetInGameTowerPrefab(int towerIndex, Action<std::shared_ptr<Template>> complete) {
    // For a cached tower `complete` runs before this function returns; otherwise it runs when the
    // load delivers. Callers have to cope with both.
    if (const auto cached = inGameBackgrounds.find(towerIndex); cached != inGameBackgrounds.end())
        return complete(cached->second);

    const auto* tower = GetTowerInfoData(towerIndex);
    if (!tower) return;
    // Holds copies of the index and the callback, as the load may outlast this call. The cache is
    // filled before `complete` runs, so a callback that asks for the same tower again finds it
    // there.
    const auto loaded = [towerIndex, complete](std::shared_ptr<Template> background) {
        inGameBackgrounds[towerIndex] = background;
        complete(background);
    };
    AddressableLoader::LoadAsync<Template>("InGameBG/" + tower->BG_PrefabName, AssetFolder::Prefabs,
                                           AssetGroup::GameScene, loaded);
}

void TowerInfoUtility::ClearAll_InGameThema() {
    // Gives up the map's share of each background; one still held elsewhere lives on until its
    // last owner lets go.
    inGameBackgrounds.clear();
}

const Table<Slot>& TowerInteriorInfoUtility::TowerInteriorData() {
    return Tables().TOWERINTERIORINFO;
}

Rows<Slot> TowerInteriorInfoUtility::GetTowerInteriorsData(int towerIndex) {
    auto slots = TowerInteriorData().Where(&Slot::TowerIndex, towerIndex);
    std::ranges::stable_sort(slots, {}, &Slot::Order);
    return slots;
}

const Slot* TowerInteriorInfoUtility::GetInteriorData(int towerIndex, int order) {
    return TowerInteriorData().Find(
        [&](const Slot& slot) { return slot.TowerIndex == towerIndex && slot.Order == order; });
}

const Slot* TowerInteriorInfoUtility::GetInteriorData(int index) {
    return ByIndex(TowerInteriorData(), index);
}

int TowerInteriorInfoUtility::GetFloorLastOrder(int towerIndex) {
    // The highest Order, not the number of slots: orders 1, 2 and 5 give 5.
    return Largest(GetTowerInteriorsData(towerIndex), &Slot::Order);
}

bool TowerInteriorInfoUtility::IsBonusRewardInteriorData(int towerIdx, int order, bool isClone) {
    return TowerInteriorData().Find([&](const Slot& slot) {
        if (slot.TowerIndex != towerIdx || slot.Order != order) return false;
        // A clone needs both a reward and a value that starts with a non-zero number, while the
        // original is judged by BonusReward alone. A clone reward with the value {0} is therefore
        // no bonus.
        return isClone ? !slot.CloneBonusReward.empty() && StartsNonZero(slot.CloneBonusRewardValue)
                       : StartsNonZero(slot.BonusReward);
    });
}

void TowerInteriorInfoUtility::CheckEnumList() {
    DropUnknown<RewardType>(Tables().TOWERINTERIORINFO, &Slot::CompleteReward, "TowerinteriorInfo RemoveAt : ");
}

const Table<Variant>& TowerInteriorEtcInfoUtility::TowerinteriorEtcData() {
    return Tables().TOWERINTERIORETCINFO;
}

const Variant* TowerInteriorEtcInfoUtility::GetInteriorEtcDataByIndex(int index) {
    return ByIndex(TowerinteriorEtcData(), index);
}

const Variant* TowerInteriorEtcInfoUtility::GetInteriorEtcDataByType(int towerIndex, int interiorIndex,
                                                                     TowerInteriorType type) {
    return TowerinteriorEtcData().Find([&](const Variant& row) {
        return row.TowerIndex == towerIndex && row.InteriorIndex == interiorIndex && row.TowerInteriarType == int(type);
    });
}

const Variant* TowerInteriorEtcInfoUtility::GetInteriorEtcDataByInteriorIndex(int towerIndex, int interiorIndex) {
    // The type is left open, so for a slot with several styles the caller gets one of them without
    // a say in which; GetInteriorEtcDataByType narrows it down.
    return TowerinteriorEtcData().Find(
        [&](const Variant& row) { return row.TowerIndex == towerIndex && row.InteriorIndex == interiorIndex; });
}

std::string TowerInteriorEtcInfoUtility::GetSpriteName(int interiorIndex, TowerInteriorType type) {
    const auto matches = [&](const Variant& row) {
        // The tower is not compared, which relies on InteriorIndex being unique across all towers.
        return row.InteriorIndex == interiorIndex && row.TowerInteriarType == int(type);
    };
    return ValueOf(TowerinteriorEtcData().Find(matches), &Variant::TypeSprite);
}

std::string TowerInteriorEtcInfoUtility::DisplayName(const Variant& style) {
    std::string name = LanguageUtility::GetDescription(style.ItemName);
    const Slot* object = TowerInteriorInfoUtility::GetInteriorData(style.InteriorIndex);
    // A style whose slot is unknown goes by its own name.
    if (!object) return name;
    const std::string objectName = LanguageUtility::GetDescription(object->ItemName);
    // Keeps the object from being named twice: the style "Notice Board" for the object "Board"
    // stays as it is.
    if (HoldsWord(name, objectName)) return name;
    return LanguageUtility::GetDescriptionFormat("OBJECT_STYLE_NAME", name, objectName);
}

Rows<Variant> TowerInteriorEtcInfoUtility::GetSpecialItemList() {
    // Compares by rank in the enum, so SpecialTypeA and whatever is numbered above it count as
    // special. An ordinary type added after it would end up in this list.
    return TowerinteriorEtcData().Where(
        [](const Variant& row) { return row.TowerInteriarType >= int(TowerInteriorType::SpecialTypeA); });
}

void TowerInteriorEtcInfoUtility::CheckEnumList() {
    constexpr auto kPrefix = "TowerinteriorEtcInfo RemoveAt : ";
    DropUnknown<TowerInteriorType>(Tables().TOWERINTERIORETCINFO, &Variant::TowerInteriarType, kPrefix);
    DropUnknown<CraftType>(Tables().TOWERINTERIORETCINFO, &Variant::Craft, kPrefix);
}

const Table<TowerCostInfoCSVData>& TowerCostInfoUtility::TowerCostData() {
    return Tables().TOWERCOSTINFO;
}

const TowerCostInfoCSVData* TowerCostInfoUtility::GetTowerCostInfo(int floorLevel) {
    const auto* last = TowerCostData().Last();
    // Relies on the table's last row having the highest FloorLevel. With rows for 1, 2 and 3,
    // floor 7 gets row 3 and floor 2 its own; below the last row the level must match exactly. The
    // null test covers an empty table.
    return last && floorLevel >= last->FloorLevel ? last
                                                  : TowerCostData().Find(&TowerCostInfoCSVData::FloorLevel, floorLevel);
}

const Table<RecipeInfoCSVData>& RecipeInfoUtility::RecipeTableData() {
    return Tables().RECIPEINFO;
}

const RecipeInfoCSVData* RecipeInfoUtility::GetRecipeInfoData(int recipeIndex) {
    return ByIndex(RecipeTableData(), recipeIndex);
}

const RecipeInfoCSVData* RecipeInfoUtility::GetRecipeInfoDataByInteriorIdx(int interiorIndex) {
    return RecipeTableData().Find(&RecipeInfoCSVData::InteriorIndex, interiorIndex);
}

CollectionType RecipeInfoUtility::GetCollectionType(int interiorIndex) {
    // The cast result does not show whether a recipe was found; IsGetRecipeItem tells an object
    // without one.
    return static_cast<CollectionType>(
        ValueOf(GetRecipeInfoDataByInteriorIdx(interiorIndex), &RecipeInfoCSVData::Recipe));
}

bool RecipeInfoUtility::IsGetRecipeItem(int interiorIndex) {
    return GetRecipeInfoDataByInteriorIdx(interiorIndex) != nullptr;
}

Rows<RecipeInfoCSVData> RecipeInfoUtility::GetCollectionTypeOfList(CollectionType type) {
    return RecipeTableData().Where(&RecipeInfoCSVData::Recipe, type);
}

int RecipeInfoUtility::GetTotalRecipeCount(CollectionType type) {
    // Builds the whole list just to count it, so a caller that needs the rows as well should take
    // the size of its own list.
    return int(GetCollectionTypeOfList(type).size());
}

void RecipeInfoUtility::CheckEnumList() {
    constexpr auto kPrefix = "RecipeInfo RemoveAt : ";
    DropUnknown<CollectionType>(Tables().RECIPEINFO, &RecipeInfoCSVData::Recipe, kPrefix);
    DropUnknown<CraftType>(Tables().RECIPEINFO, &RecipeInfoCSVData::Craft, kPrefix);
}

const Table<MaterialInfoCSVData>& MaterialInfoUtility::MaterialTableData() {
    return Tables().MATERIALINFO;
}

const MaterialInfoCSVData* MaterialInfoUtility::GetMaterialData(int materialIndex) {
    return ByIndex(MaterialTableData(), materialIndex);
}

} // namespace KVRTUtility
