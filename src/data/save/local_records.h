// The records nested in the save file. Their field names and order are the file's format: never rename one.
// `SaveDataUpdate` copies the runtime state into a record, `LoadDataUpdate` replaces the runtime state with it, and
// `DefaultData` gives it a new player's values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/namespaces.h"
#include "engine/base/date_time.h"

namespace KVRT {

using TickDate = std::int64_t; // as `DateTime::ToBinary`
using TextDate = std::string;

// Reads back to the tick.
TextDate ToTextDate(DateTime time);

// What a save says is checked as it is read, with a warning for what is put right; the rest of the save stands.
// A time more than fifty years from now reads as now, so that no timer finishes by itself and the clock's arithmetic
// holds. `DateTime::MinValue`, a new player's "never", is left alone.
DateTime SavedTime(DateTime time);
// The same for a time kept as text, where "never" is empty: text that is no time reads as now, and so does an empty
// one when `required`.
std::string SavedTimeText(std::string text, bool required = false);
// A count below zero reads as none.
int SavedCount(int count, std::string_view what);

// One song's progress. The field order is also the order of the values in
// `LocalMusicInfoData::SaveDataUpdate`, which fills this by position, so a field put in the middle
// must be put there too. It has to stay an aggregate, without constructors, for those braces to
// work.
struct LocalMusicInfo {
    int MusicIndex = 0;
    int GetStar = 0;
    int GetChallengeStar = 0;
    int ChallengeScore = 0;
    int MaxScore = 0;
    bool IsLike = false;
    bool IsBonus = false;
    // Restored by a call separate from the one that sets the song's other values.
    int RemainAdCount = 0;
    bool IsPlay = false;
    int ThemaIndex = 0;
    int NoteSkinIndex = 0;
};
// Lists the fields for code that walks a struct through Boost.Describe; the empty parentheses say
// that there are no base structs. A field missing here still compiles but is invisible to such
// code, so each new field goes both into the struct and into this list.
BOOST_DESCRIBE_STRUCT(LocalMusicInfo, (),
                      (MusicIndex, GetStar, GetChallengeStar, ChallengeScore, MaxScore, IsLike, IsBonus, RemainAdCount,
                       IsPlay, ThemaIndex, NoteSkinIndex))

struct LocalMusicInfoData {
    // The whole list is replaced by each save, and read by the two star totals below.
    std::vector<LocalMusicInfo> _musicInfos;

    void SaveDataUpdate();
    void LoadDataUpdate();
    // Changes the record alone. The live songs stay as they are until `LoadDataUpdate` is called,
    // which then clears them.
    void DefaultData() { _musicInfos.clear(); }
    // These totals come from the saved list, so they are as fresh as the last save, load from file
    // or reset of this record.
    int GetAllStarCount() const;
    int GetAllChallengeStarCount() const;
};
BOOST_DESCRIBE_STRUCT(LocalMusicInfoData, (), (_musicInfos))

struct LocalSpecialMusicInfo {
    int MusicIndex = 0;
    bool IsUnlock = false;
    // At 0 or below, a locked song's count is filled up again by `LoadDataUpdate` once the time
    // below has passed.
    int HighlightPlayCount = 0;
    // Holds `ToBinary` of the live time, where the other lists keep their times as text. It is
    // turned back and checked by `SavedTime` on loading.
    TickDate NextHighlightPlayTimeBinary = 0;
};
BOOST_DESCRIBE_STRUCT(LocalSpecialMusicInfo, (),
                      (MusicIndex, IsUnlock, HighlightPlayCount, NextHighlightPlayTimeBinary))

struct LocalSpecialMusicInfoData {
    // Loading may change entries here, since refilled play counts are written back into them.
    std::vector<LocalSpecialMusicInfo> _specialMusicInfos;

    void SaveDataUpdate();
    void LoadDataUpdate();
    void DefaultData() { _specialMusicInfos.clear(); }
};
BOOST_DESCRIBE_STRUCT(LocalSpecialMusicInfoData, (), (_specialMusicInfos))

struct LocalTowerInfo {
    int Index = 0;
    int FloorIndex = 0;
    bool IsUnLock = false;
    // Decides how strictly `SupportTime` is read: when true, the time must be present and
    // readable.
    bool IsSupportStart = false;
    // Copied as text from the live floor. Its room is kept from one save to the next by
    // `InRoomOf`.
    std::string SupportTime;
    int RandomTime = 0;
    int ActiveCount = 0;
    int BgType = 0;
    bool IsClone = false;
};
BOOST_DESCRIBE_STRUCT(LocalTowerInfo, (),
                      (Index, FloorIndex, IsUnLock, IsSupportStart, SupportTime, RandomTime, ActiveCount, BgType,
                       IsClone))

struct LocalTowerInfoData {
    // Not cleared before a save but resized and overwritten in place, so a new field of the entry
    // must also be assigned there or it would keep an old value.
    std::vector<LocalTowerInfo> _towerInfos;

    void SaveDataUpdate();
    void LoadDataUpdate();
    void DefaultData() { _towerInfos.clear(); }
};
BOOST_DESCRIBE_STRUCT(LocalTowerInfoData, (), (_towerInfos))

struct LocalTowerInteriorInfo {
    int ParentIndex = 0;
    int FloorIndex = 0;
    int Order = 0;
    bool IsUnLock = false;
    // The number of a `TowerInteriorType`; the load casts it back to the enum.
    int SelectType = 0;
    // The number of a `TowerInteriorState`. In the states `Wait` and `WaitComplete` the field
    // `time` must hold a real time.
    int State = 0;
    // The slot's start time. The lower-case name belongs to the file's format, although the live
    // field is called `StartTime`.
    std::string time;
    bool IsWaitSupport = false;
    bool IsGetCompleteReward = false;
    bool IsGetBonusReward = false;
};
BOOST_DESCRIBE_STRUCT(LocalTowerInteriorInfo, (),
                      (ParentIndex, FloorIndex, Order, IsUnLock, SelectType, State, time, IsWaitSupport,
                       IsGetCompleteReward, IsGetBonusReward))

struct LocalTowerinteriorInfoData {
    // Overwritten in place like the floors, since each slot carries a text.
    std::vector<LocalTowerInteriorInfo> _towerInteriorInfos;

    void SaveDataUpdate();
    void LoadDataUpdate();
    void DefaultData() { _towerInteriorInfos.clear(); }
};
BOOST_DESCRIBE_STRUCT(LocalTowerinteriorInfoData, (), (_towerInteriorInfos))

struct LocalSpecialTowerInteriorInfo {
    int Index = 0;
    bool IsUnLock = false;
    bool IsComplete = false;
    // Saved along with the other flags, so a load brings back which objects were still marked as
    // new.
    bool IsNew = false;
};
BOOST_DESCRIBE_STRUCT(LocalSpecialTowerInteriorInfo, (), (Index, IsUnLock, IsComplete, IsNew))

struct LocalSpecialTowerInteriorInfoData {
    // The name is written differently from the other lists, and being described below it is part
    // of the format as it stands.
    std::vector<LocalSpecialTowerInteriorInfo> _specialTowerinteriorList;

    void SaveDataUpdate();
    void LoadDataUpdate();
    void DefaultData() { _specialTowerinteriorList.clear(); }
};
BOOST_DESCRIBE_STRUCT(LocalSpecialTowerInteriorInfoData, (), (_specialTowerinteriorList))

struct LocalTutorialInfo {
    // Both fields are set together on loading; a phase that has no entry is simply not set after
    // the live list is cleared.
    int TutorialPhase = 0;
    bool IsComplete = false;
};
BOOST_DESCRIBE_STRUCT(LocalTutorialInfo, (), (TutorialPhase, IsComplete))

struct LocalTutorialData {
    // Empty for a new player, so loading the defaults leaves no phase recorded as complete by this
    // record.
    std::vector<LocalTutorialInfo> _tutorialInfos;

    void SaveDataUpdate();
    void LoadDataUpdate();
    void DefaultData() { _tutorialInfos.clear(); }
};
BOOST_DESCRIBE_STRUCT(LocalTutorialData, (), (_tutorialInfos))

struct LocalThemaInfo {
    // Has the same shape as `LocalNoteSkinInfo` but is a type of its own, so that either can gain
    // a field without changing the other.
    int Index = 0;
    bool IsUnLock = false;
};
BOOST_DESCRIBE_STRUCT(LocalThemaInfo, (), (Index, IsUnLock))

struct LocalThemaInfoData {
    // Entries follow the order of the live list at the time of the save.
    std::vector<LocalThemaInfo> _themaInfoList;

    void SaveDataUpdate();
    void LoadDataUpdate();
    void DefaultData() { _themaInfoList.clear(); }
};
BOOST_DESCRIBE_STRUCT(LocalThemaInfoData, (), (_themaInfoList))

struct LocalNoteSkinInfo {
    int Index = 0;
    bool IsUnLock = false;
};
BOOST_DESCRIBE_STRUCT(LocalNoteSkinInfo, (), (Index, IsUnLock))

struct LocalNoteSkinInfoData {
    // `DefaultData` empties this list, so no skin is recorded as unlocked for a new player.
    std::vector<LocalNoteSkinInfo> _noteSkinInfoList;

    void SaveDataUpdate();
    void LoadDataUpdate();
    void DefaultData() { _noteSkinInfoList.clear(); }
};
BOOST_DESCRIBE_STRUCT(LocalNoteSkinInfoData, (), (_noteSkinInfoList))

struct LocalRecipeInfo {
    int Index = 0;
    bool IsUnLock = false;
    bool IsComplete = false;
    bool IsLike = false;
    bool IsNew = false;
    // Empty means "never" and is accepted whatever the flags above say, unlike the times of floors
    // and slots.
    std::string SpecialChanceTime;
    int RemainAdCount = 0;
};
BOOST_DESCRIBE_STRUCT(LocalRecipeInfo, (),
                      (Index, IsUnLock, IsComplete, IsLike, IsNew, SpecialChanceTime, RemainAdCount))

struct LocalRecipeInfoData {
    // Cleared and filled again on each save, texts included, not overwritten in place as the
    // floors are.
    std::vector<LocalRecipeInfo> _recipeInfoList;

    void SaveDataUpdate();
    void LoadDataUpdate();
    void DefaultData() { _recipeInfoList.clear(); }
};
BOOST_DESCRIBE_STRUCT(LocalRecipeInfoData, (), (_recipeInfoList))

struct LocalMaterialInfo {
    int Index = 0;
    // Negative values are not refused here; they are read as 0 when the list is loaded.
    int Count = 0;
};
BOOST_DESCRIBE_STRUCT(LocalMaterialInfo, (), (Index, Count))

struct LocalMaterialInfoData {
    std::vector<LocalMaterialInfo> _materialInfoList;

    void SaveDataUpdate();
    void LoadDataUpdate();
    void DefaultData() { _materialInfoList.clear(); }
};
BOOST_DESCRIBE_STRUCT(LocalMaterialInfoData, (), (_materialInfoList))

struct LocalShopInfo {
    // Purchases are told apart by this text, where the other lists use numbers.
    std::string ProductID;
    int PurchaseCount = 0;
};
BOOST_DESCRIBE_STRUCT(LocalShopInfo, (), (ProductID, PurchaseCount))

struct LocalShopInfoData {
    // Loads into `DataManager::ShopInfo`, which stands beside `PlayerInfo` and is not part of it.
    std::vector<LocalShopInfo> _shopInfoList;

    void SaveDataUpdate();
    void LoadDataUpdate();
    void DefaultData() { _shopInfoList.clear(); }
};
BOOST_DESCRIBE_STRUCT(LocalShopInfoData, (), (_shopInfoList))

struct LocalDailyMissionInfo {
    int MissionIndex = 0;
    int RewardIndex = 0;
    bool IsComplete = false;
    // Kept apart from `IsComplete`, so a mission that is finished with its reward still unclaimed
    // is saved as just that.
    bool IsGetReward = false;
};
BOOST_DESCRIBE_STRUCT(LocalDailyMissionInfo, (), (MissionIndex, RewardIndex, IsComplete, IsGetReward))

struct LocalDailyMissionInfoData {
    std::vector<LocalDailyMissionInfo> _dailyMissionInfos;

    void SaveDataUpdate();
    void LoadDataUpdate();
    void DefaultData() { _dailyMissionInfos.clear(); }
};
BOOST_DESCRIBE_STRUCT(LocalDailyMissionInfoData, (), (_dailyMissionInfos))

struct LocalStampRewardInfo {
    // The only field. Wrapping the index in a struct gives the list described entries like the
    // others and leaves space for more fields.
    int StampRewardIndex = 0;
};
BOOST_DESCRIBE_STRUCT(LocalStampRewardInfo, (), (StampRewardIndex))

struct LocalStampRewardInfoData {
    // Holds the indices that the live reward list contains; there is no flag beside them.
    std::vector<LocalStampRewardInfo> _stampRewardInfos;

    void SaveDataUpdate();
    void LoadDataUpdate();
    void DefaultData() { _stampRewardInfos.clear(); }
};
BOOST_DESCRIBE_STRUCT(LocalStampRewardInfoData, (), (_stampRewardInfos))

struct LocalChallengeMissionInfo {
    int MusicIndex = 0;
    int MissionLevel = 0;
    // Saved next to the goal so that a mission half done continues from the same score.
    int CurScore = 0;
    int GoalScore = 0;
    int RewardIndex = 0;
    bool IsComplete = false;
    bool IsGetReward = false;
};
BOOST_DESCRIBE_STRUCT(LocalChallengeMissionInfo, (),
                      (MusicIndex, MissionLevel, CurScore, GoalScore, RewardIndex, IsComplete, IsGetReward))

struct LocalChallengeMissionInfoData {
    // The single values about challenges, such as their order and refresh time, are in
    // `LocalMissionInfoData`.
    std::vector<LocalChallengeMissionInfo> _challengeMissionInfos;

    void SaveDataUpdate();
    void LoadDataUpdate();
    void DefaultData() { _challengeMissionInfos.clear(); }
};
BOOST_DESCRIBE_STRUCT(LocalChallengeMissionInfoData, (), (_challengeMissionInfos))

struct LocalMarbleMissionInfo {
    int MarbleIndex = 0;
    // This and the reward type are stored as plain numbers, so the meaning of a number must not
    // change while saves that use it exist.
    int MarbleEventType = 0;
    int MarbleRewardType = 0;
    int MarbleRewardValue = 0;
    bool IsComplete = false;
};
BOOST_DESCRIBE_STRUCT(LocalMarbleMissionInfo, (),
                      (MarbleIndex, MarbleEventType, MarbleRewardType, MarbleRewardValue, IsComplete))

struct LocalMarbleMissionInfoData {
    // The list of cells only. The player's place, `CurMarbleIndex`, is in `LocalMissionInfoData`
    // and is loaded separately.
    std::vector<LocalMarbleMissionInfo> _marbleMissionInfos;

    void SaveDataUpdate();
    void LoadDataUpdate();
    void DefaultData() { _marbleMissionInfos.clear(); }
};
BOOST_DESCRIBE_STRUCT(LocalMarbleMissionInfoData, (), (_marbleMissionInfos))

struct LocalBonusBoxData {
    // Starts at 0 in a freshly constructed record but at 1 after `DefaultData`, so the two are not
    // interchangeable.
    int currentTowerID = 0;
    int currentGiftConfigIndex = 0;
    int boxesCollected = 0;

    void SaveDataUpdate();
    void LoadDataUpdate();
    // Names only the tower; the fields left out take their initializers, which makes the result 1,
    // 0, 0.
    void DefaultData() { *this = {.currentTowerID = 1}; }
};
BOOST_DESCRIBE_STRUCT(LocalBonusBoxData, (), (currentTowerID, currentGiftConfigIndex, boxesCollected))

struct LocalShopInduceInfoData {
    int lastCoinPackIndex = 0;
    int lastThemePackIndex = 0;

    void SaveDataUpdate();
    void LoadDataUpdate();
    // Both start at -1 for a new player, not at the 0 that a freshly constructed record has.
    void DefaultData() { *this = {-1, -1}; }
};
BOOST_DESCRIBE_STRUCT(LocalShopInduceInfoData, (), (lastCoinPackIndex, lastThemePackIndex))

struct LocalMissionInfoData {
    // The initializer is 1, but `DefaultData` sets 0. A record that is merely constructed
    // therefore differs from a new player's in this field.
    int MusicPlayedCount = 1;
    int StampMissionOrder = 1;
    int StampMissionCount = 0;
    bool StampMissionGetReward = false;
    bool StampMissionComplete = false;
    bool DailyStampGet = false;
    int StampThemaIndex = 1;
    int GetStarMusicIndex = 0;
    int ShortNoteSuccesCount = 0;
    int ChangeObjectCount = 0;
    int UseRoulletteCount = 0;
    int CatchUFOCount = 0;
    int OpenBonusBoxCount = 0;
    int OpenMaterialBoxCount = 0;
    int ShareSNSCount = 0;
    int CreateMissionTowerIndex = 0;
    int CreateNextObjectOrder = 0;
    int CompleteNextObjectOrder = 0;
    int CreateObjectOrder = 0;
    int CompleteObjectOrder = 0;
    // A whole date without a fraction of a second, so `ToTextDate` writes it without decimals.
    // `DefaultData` gives this same date, since it does not name the field.
    TextDate DailyRefreshTime = ToTextDate({2020, 8, 31});
    bool ChallengeMissionGetReward = false;
    int ChallengeMissionOrder = 1;
    int ChallengeMissionGetRewardLastOrder = 0;
    TextDate ChallengeRefreshTime = ToTextDate({2020, 8, 31});
    int CurMarbleIndex = 0;
    bool IsGetDice = false;
    int MarbleMissionMusicIndex = 0;
    int MarbleMissionCurScore = 0;
    int MarbleMissionGoalScore = 0;
    // Begins as true, so a new player's record has no marble mission under way.
    bool MarbleMissionComplete = true;

    void SaveDataUpdate();
    void LoadDataUpdate();
    // Every field not named here goes back to its initializer above, for example a stamp order of
    // 1 and a completed marble mission. Changing an initializer therefore also changes what new
    // players start with.
    void DefaultData() { *this = {.MusicPlayedCount = 0}; }
};
// A field of this record stands in three places that must agree: the struct, this description and
// `CopyFields`. The compiler does not notice when one of them lacks it.
BOOST_DESCRIBE_STRUCT(LocalMissionInfoData, (),
                      (MusicPlayedCount, StampMissionOrder, StampMissionCount, StampMissionGetReward,
                       StampMissionComplete, DailyStampGet, StampThemaIndex, GetStarMusicIndex, ShortNoteSuccesCount,
                       ChangeObjectCount, UseRoulletteCount, CatchUFOCount, OpenBonusBoxCount, OpenMaterialBoxCount,
                       ShareSNSCount, CreateMissionTowerIndex, CreateNextObjectOrder, CompleteNextObjectOrder,
                       CreateObjectOrder, CompleteObjectOrder, DailyRefreshTime, ChallengeMissionGetReward,
                       ChallengeMissionOrder, ChallengeMissionGetRewardLastOrder, ChallengeRefreshTime, CurMarbleIndex,
                       IsGetDice, MarbleMissionMusicIndex, MarbleMissionCurScore, MarbleMissionGoalScore,
                       MarbleMissionComplete))

} // namespace KVRT
