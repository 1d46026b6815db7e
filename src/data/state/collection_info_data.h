// What the player owns of the collection: special objects, materials, themes, note skins and recipes.
#pragma once

#include <string>

#include "data/state/record_list.h"
#include "data/state/saturating.h"

namespace KVRT::GameData {

// The flags are independent: nothing here makes a completed object unlocked as well.
struct SpecialTowerInteriorInfo {
    int Index = 0;
    bool IsUnLock = false;
    bool IsComplete = false;
    bool IsNew = false;
};

// Records are found by Index in the inherited list. The setters go through FindOrAppend, so
// setting one flag for an index not yet held creates a record whose other flags are false. The
// readers are const and add nothing.
class SpecialTowerInteriorInfoData : public RecordList<SpecialTowerInteriorInfo, &SpecialTowerInteriorInfo::Index> {
public:
    const std::deque<SpecialTowerInteriorInfo>& SpeiclaTowerInteriorInfoList() const { return _records; }

    // Null when no record has this index; GetOrAddSpecialTowerinteriorInfo creates one instead.
    SpecialTowerInteriorInfo* GetSpecialTowerinteriorInfo(int index) { return Find(index); }
    SpecialTowerInteriorInfo& GetOrAddSpecialTowerinteriorInfo(int index) { return FindOrAppend(index); }

    void SetSpecialTowerinteriorInfo(int index, bool isUnLock, bool isComplete, bool isNew) {
        // Replaces the whole record. Values meet fields by position, so reordering the struct's
        // bool fields would swap flags without a compile error.
        FindOrAppend(index) = {index, isUnLock, isComplete, isNew};
    }
    void SetSpecialTowerinteriorComplete(int index, bool isComplete) { FindOrAppend(index).IsComplete = isComplete; }
    void SetSpecialTowerinteriorNew(int index, bool isNew) { FindOrAppend(index).IsNew = isNew; }
    void SetSpecialTowerinteriorUnLock(int index, bool isUnLock) { FindOrAppend(index).IsUnLock = isUnLock; }

    bool IsSpecialTowerinteriorUnLock(int index) const { return Read(&SpecialTowerInteriorInfo::IsUnLock, index); }
    bool IsSpecialTowerinteriorComplete(int index) const { return Read(&SpecialTowerInteriorInfo::IsComplete, index); }
    bool IsNotice() const { return false; }
};

struct MaterialInfo {
    int Index = 0; // 1 to 4
    int Count = 0;
};

class MaterialInfoData : public RecordList<MaterialInfo, &MaterialInfo::Index> {
public:
    const std::deque<MaterialInfo>& MaterialInfoList() const { return _records; }

    MaterialInfo* GetMaterialInfo(int index) { return Find(index); }
    MaterialInfo& GetOrAddMaterialInfo(int index) { return FindOrAppend(index); }
    // Overwrites the count, where AddMaterialCount builds on it: with no record, adding 5 and then
    // 3 gives 8, and setting 2 after that leaves 2.
    void SetMaterialCount(int index, int count) { FindOrAppend(index).Count = count; }
    void AddMaterialCount(int index, int amount) { AddTo(FindOrAppend(index).Count, amount); }
    int GetMatrialCount(int index) const { return Read(&MaterialInfo::Count, index); }
};

struct ThemaInfo {
    int Index = 0;
    bool IsUnLock = false;
};

// A theme can have a record and still be locked, so having one and being unlocked are separate
// questions.
class ThemaInfoData : public RecordList<ThemaInfo, &ThemaInfo::Index> {
public:
    const std::deque<ThemaInfo>& ThemaInfoList() const { return _records; }

    // Tells only whether a record exists: after SetThemaInfo(3, false) this is true for 3, while
    // IsThemaUnLock is false.
    bool ContainsThemaInfo(int index) const { return Find(index); }
    ThemaInfo* GetThemalInfo(int index) { return Find(index); }
    ThemaInfo& GetOrAddThemalInfo(int index) { return FindOrAppend(index); }
    void SetThemaInfo(int index, bool isUnLock) { FindOrAppend(index).IsUnLock = isUnLock; }
    bool IsThemaUnLock(int index) const { return Read(&ThemaInfo::IsUnLock, index); }
};

struct NoteSkinInfo {
    int Index = 0;
    bool IsUnLock = false;
};

// Works as ThemaInfoData does but on a list of its own, so a theme and a note skin may share an
// index.
class NoteSkinInfoData : public RecordList<NoteSkinInfo, &NoteSkinInfo::Index> {
public:
    const std::deque<NoteSkinInfo>& NoteSkinInfoList() const { return _records; }

    bool ContainsNoteSkinInfo(int index) const { return Find(index); }
    NoteSkinInfo* GetNoteSkinInfo(int index) { return Find(index); }
    NoteSkinInfo& GetOrAddNoteSkinInfo(int index) { return FindOrAppend(index); }
    // Passing false locks the skin but does not remove its record.
    void SetNoteSkinInfo(int index, bool isUnLock) { FindOrAppend(index).IsUnLock = isUnLock; }
    bool IsNoteSkinUnLock(int index) const { return Read(&NoteSkinInfo::IsUnLock, index); }
};

struct RecipeInfo {
    int Index = 0;
    bool IsUnLock = false;
    bool IsComplete = false; // crafted or bought
    bool IsLike = false;
    bool IsNew = false;
    // Kept as text, and empty until a time is set.
    std::string SpecialChanceTime; // when its special-chance offer was last answered
    int RemainAdCount = 0;         // craft ads watched so far
};

// SetRecipeInfo replaces a record entirely; the other setters change one field and leave the rest,
// creating the record first if need be.
class RecipeInfoData : public RecordList<RecipeInfo, &RecipeInfo::Index> {
public:
    const std::deque<RecipeInfo>& RecipeInfoList() const { return _records; }

    // Searches the recipes, not the themes.
    bool ContainsThemaInfo(int index) const { return Find(index); }
    RecipeInfo* GetRecipeInfo(int index) { return Find(index); }
    RecipeInfo& GetOrAddRecipeInfo(int index) { return FindOrAppend(index); }

    void SetRecipeInfo(int index, bool isUnLock, bool isComplete, bool isLike, bool isNew,
                       std::string specialChanceTime, int remainAdCount) {
        // Filled by position, so the order has to match the fields of RecipeInfo.
        FindOrAppend(index) = {index, isUnLock, isComplete, isLike, isNew, std::move(specialChanceTime), remainAdCount};
    }
    void SetRecipeComplete(int index, bool isComplete) { FindOrAppend(index).IsComplete = isComplete; }
    void SetRecipeLike(int index, bool isLike) { FindOrAppend(index).IsLike = isLike; }
    void SetRecipeNew(int index, bool isNew) { FindOrAppend(index).IsNew = isNew; }
    void SetRecipeUnLock(int index, bool isUnLock) { FindOrAppend(index).IsUnLock = isUnLock; }
    void SetSpecialChanceTime(int index, std::string time) { FindOrAppend(index).SpecialChanceTime = std::move(time); }
    // Stores the count as given: to note one more ad, a caller reads the old count and passes it
    // plus one.
    void SstRemainAdCount(int index, int count) { FindOrAppend(index).RemainAdCount = count; }

    bool IsRecipeUnLock(int index) const { return Read(&RecipeInfo::IsUnLock, index); }
    bool IsRecipeComplete(int index) const { return Read(&RecipeInfo::IsComplete, index); }
    bool IsRecipeLike(int index) const { return Read(&RecipeInfo::IsLike, index); }
    // One recipe flagged new is enough, and an empty list gives false. The notice therefore lasts
    // until SetRecipeNew or SetRecipeInfo has cleared the last flag.
    bool IsNotice() const { return std::ranges::any_of(_records, &RecipeInfo::IsNew); }
};

} // namespace KVRT::GameData
