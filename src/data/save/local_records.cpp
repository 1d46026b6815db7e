/*
 * Moves a player's progress between the live state in `DataManager` and plain records that can be
 * stored. A save overwrites a record from the live objects; a load puts the record's values back,
 * and for the lists it empties the live object first so that nothing of an earlier player remains.
 * Times kept in the lists, and the counts of materials and purchases, are checked on the way back
 * in, so that one bad value is replaced and logged while its entry is kept. The live objects are
 * shared by the whole program, so a record must hold its read or default values before it is
 * loaded.
 */
#include "data/save/local_records.h"

#include <fmt/format.h>

#include "data/queries/music_queries.h"
#include "data/save/field_copy.h"
#include "data/state/data_manager.h"
#include "data/state/tower_interior_info_data.h"
#include "engine/base/log.h"

namespace KVRT {
namespace {

// One list of field pairs serves both directions, so a save and a load cannot cover different
// fields. The saved field is the first argument and the live one the second; the copier passed in
// decides which of them is written. A field added to the record but not here would keep its old
// value through saves and not reach the live state on a load.
template <class Copy>
void CopyFields(LocalMissionInfoData& saved, Copy copy) {
    MissionInfoData& missions = DataManager::MissionInfo;
    copy(saved.MusicPlayedCount, missions.MusicPlayedCount);
    copy(saved.StampMissionOrder, missions.StampMissionOrder);
    copy(saved.StampMissionCount, missions.StampMissionCount);
    copy(saved.StampMissionGetReward, missions.StampMissionGetReward);
    copy(saved.StampMissionComplete, missions.StampMissionComplete);
    copy(saved.DailyStampGet, missions.DailyStampGet);
    copy(saved.StampThemaIndex, missions.StampThemaIndex);
    copy(saved.GetStarMusicIndex, missions.GetStarMusicIndex);
    copy(saved.ShortNoteSuccesCount, missions.ShortNoteSuccesCount);
    copy(saved.ChangeObjectCount, missions.ChangeObjectCount);
    copy(saved.UseRoulletteCount, missions.UseRoulletteCount);
    copy(saved.CatchUFOCount, missions.CatchUFOCount);
    copy(saved.OpenBonusBoxCount, missions.OpenBonusBoxCount);
    copy(saved.OpenMaterialBoxCount, missions.OpenMaterialBoxCount);
    copy(saved.ShareSNSCount, missions.ShareSNSCount);
    copy(saved.CreateMissionTowerIndex, missions.CreateMissionTowerIndex);
    copy(saved.CreateNextObjectOrder, missions.CreateNextObjectOrder);
    copy(saved.CompleteNextObjectOrder, missions.CompleteNextObjectOrder);
    copy(saved.CreateObjectOrder, missions.CreateObjectOrder);
    copy(saved.CompleteObjectOrder, missions.CompleteObjectOrder);
    copy(saved.DailyRefreshTime, missions.DailyRefreshTime);
    copy(saved.ChallengeMissionGetReward, missions.ChallengeMissionGetReward);
    copy(saved.ChallengeMissionOrder, missions.ChallengeMissionOrder);
    copy(saved.ChallengeMissionGetRewardLastOrder, missions.ChallengeMissionGetRewardLastOrder);
    copy(saved.ChallengeRefreshTime, missions.ChallengeRefreshTime);
    copy(saved.CurMarbleIndex, missions.CurMarbleIndex);
    copy(saved.IsGetDice, missions.IsGetDice);
    copy(saved.MarbleMissionMusicIndex, missions.MarbleMissionMusicIndex);
    copy(saved.MarbleMissionCurScore, missions.MarbleMissionCurScore);
    copy(saved.MarbleMissionGoalScore, missions.MarbleMissionGoalScore);
    copy(saved.MarbleMissionComplete, missions.MarbleMissionComplete);
}

// Fills a saved list from the live one in place: its entries, and the room of their texts, stay from one save to the
// next. Cleared and filled again, a tall tower's list took and gave back the room of every floor's and slot's time.
template <class Saved, class Live, class Fill>
void Refill(std::vector<Saved>& saved, const Live& live, Fill fill) {
    // Entries up to the smaller of the two sizes survive with their old contents, so `fill` has to
    // assign every field. Going from 3 floors to 2 drops the last one; going from 2 to 3 appends
    // one default entry, which is then filled like the others.
    saved.resize(live.size());
    auto entry = saved.begin();
    // Both lists are walked in step, so entry n always comes from live item n. This relies on
    // `live.size()` being the number of items that the loop visits.
    for (const auto& item : live) fill(*entry++, item);
}

// `live` in the room that `kept` had.
std::string InRoomOf(std::string& kept, const std::string& live) {
    // The buffer is taken out first because `saved = {...}` builds a whole temporary entry before
    // it assigns. A plain copy into that temporary would need a buffer of its own; this way the
    // old one travels through the temporary and back into the entry. `kept` has no dependable text
    // until that assignment is done.
    std::string text = std::move(kept);
    text = live;
    return text;
}

// `stars` is a pointer to a member and picks which field of each song is added, so the two totals
// share one loop. Songs with 3, 0 and 2 give 5, and an empty list gives 0.
int SumOf(const std::vector<LocalMusicInfo>& songs, int LocalMusicInfo::*stars) {
    int sum = 0;
    for (const LocalMusicInfo& song : songs) AddTo(sum, song.*stars);
    return sum;
}

} // namespace

// The ticks beyond the whole second are written as a fraction, and left out when there are none.
// Padding to seven digits keeps their place value: 1234 ticks become ".0001234", whereas ".1234"
// would be a thousand times as long.
TextDate ToTextDate(DateTime time) {
    const auto fraction = time.Ticks() % TimeSpan::kTicksPerSecond;
    return fraction == 0 ? time.ToString() : fmt::format("{}.{:07}", time.ToString(), fraction);
}

namespace {

// The limit is 50 * 365.25 = 18262.5 days on either side of the present, with the limit itself
// included. It is measured from the clock at the time of the call, so the accepted range moves
// along with it.
bool WithinReach(DateTime time) {
    constexpr double kFarthestDays = 50 * 365.25;
    return std::abs((time - DateTime::Now()).TotalDays()) <= kFarthestDays;
}

} // namespace

DateTime SavedTime(DateTime time) {
    // `MinValue` has to be let through by name, since it lies far more than fifty years back and
    // would fail the range test.
    if (time == DateTime::MinValue() || WithinReach(time)) return time;
    Log::Warning("The save holds the time {}, out of range; it is read as now", time.ToString());
    return DateTime::Now();
}

// A text that passes is returned as it came, not formatted anew, so loading and saving a good time
// does not alter it. `required` is for times that something running depends on; there, neither an
// empty text nor `MinValue` will do.
std::string SavedTimeText(std::string text, bool required) {
    // This comes before parsing so that an optional empty time stays empty and gives no warning.
    if (text.empty() && !required) return text;
    const auto time = DateTime::Parse(text);
    // `time` is tested first because it holds nothing when the text could not be parsed. A
    // written-out `MinValue` is kept for an optional time, but for a required one it falls through
    // and becomes now.
    if (time && (WithinReach(*time) || (!required && *time == DateTime::MinValue()))) return text;
    Log::Warning("The save holds \"{}\" for a time, {}; it is read as now", text, time ? "out of range" : "unreadable");
    return ToTextDate(DateTime::Now());
}

// `what` ends the warning's phrase and so has to read well after the number: -3 with "of material
// 7" gives "The save holds -3 of material 7; it is read as 0". Zero is a valid count and passes
// without a warning.
int SavedCount(int count, std::string_view what) {
    if (count >= 0) return count;
    Log::Warning("The save holds {} {}; it is read as 0", count, what);
    return 0;
}

// Adds up the record's own songs, not the live ones, so stars won since the last `SaveDataUpdate`
// are not in the total.
int LocalMusicInfoData::GetAllStarCount() const {
    return SumOf(_musicInfos, &LocalMusicInfo::GetStar);
}

int LocalMusicInfoData::GetAllChallengeStarCount() const {
    return SumOf(_musicInfos, &LocalMusicInfo::GetChallengeStar);
}

void LocalMusicInfoData::SaveDataUpdate() {
    _musicInfos.clear();
    for (const auto& song : DataManager::PlayerInfo.MusicInfo.MusicInfoList()) {
        // The values are matched to the fields of `LocalMusicInfo` by position alone. Many
        // neighbours are plain ints, so two of them swapped would still compile and be stored
        // under each other's names.
        _musicInfos.push_back({song.MusicIndex, song.GetStar, song.GetChallengeStar, song.ChallengeScore, song.MaxScore,
                               song.IsLike, song.IsBonus, song.RemainAdCount, song.IsPlay, song.ThemaIndex,
                               song.NoteSkinIndex});
    }
}

void LocalMusicInfoData::LoadDataUpdate() {
    auto& songs = DataManager::PlayerInfo.MusicInfo;
    songs.Clear();
    for (const auto& song : _musicInfos) {
        songs.SetMusicInfo(song.MusicIndex, song.GetStar, song.GetChallengeStar, song.ChallengeScore, song.MaxScore,
                           song.IsLike, song.IsBonus, song.IsPlay, song.ThemaIndex, song.NoteSkinIndex);
        // `SetMusicInfo` has no argument for the remaining ads, so they follow in a call of their
        // own, found by the same song index.
        songs.SetRemainAdCount(song.MusicIndex, song.RemainAdCount);
    }
}

void LocalSpecialMusicInfoData::SaveDataUpdate() {
    _specialMusicInfos.clear();
    for (const auto& song : DataManager::PlayerInfo.SpecialMusicInfo.SpecialMusicInfoList()) {
        _specialMusicInfos.push_back(
            {song.MusicIndex, song.IsUnlock, song.HighlightPlayCount, song.NextHighlightPlayTime.ToBinary()});
    }
}

void LocalSpecialMusicInfoData::LoadDataUpdate() {
    auto& songs = DataManager::PlayerInfo.SpecialMusicInfo;
    songs.Clear();
    // The loop takes entries by reference that can be changed, because a refill below is written
    // into the record as well as passed to the live state.
    for (auto& song : _specialMusicInfos) {
        // The time is put right before it is compared. One that lies centuries ahead would
        // otherwise hold back the refill; read as now, it lets the refill happen at this load.
        const DateTime refill = SavedTime(DateTime::FromBinary(song.NextHighlightPlayTimeBinary));
        // A song that is still locked and has no plays left gets them back once its time has come.
        // With 0 plays and a time an hour ago it is refilled; with the time an hour ahead it stays
        // at 0. Unlocked songs and those with plays left keep their count.
        if (!song.IsUnlock && song.HighlightPlayCount <= 0 && refill <= DateTime::Now()) {
            song.HighlightPlayCount = MusicInfoUtility::DefaultHighlightPlayCount();
        }
        songs.SetSpecialMusic(song.MusicIndex, song.IsUnlock, song.HighlightPlayCount, refill);
    }
}

void LocalTowerInfoData::SaveDataUpdate() {
    // Goes through `Refill` and `InRoomOf` because each floor carries a text. The braces name all
    // nine fields, which matters here: a surviving entry still holds the previous save's values.
    Refill(_towerInfos, DataManager::PlayerInfo.TowerInfo.TowerInfoList(), [](auto& saved, const auto& floor) {
        saved = {floor.Index,
                 floor.FloorIndex,
                 floor.IsUnLock,
                 floor.IsSupportStart,
                 InRoomOf(saved.SupportTime, floor.SupportTime),
                 floor.RandomTime,
                 floor.ActiveCount,
                 floor.BgType,
                 floor.IsClone};
    });
}

void LocalTowerInfoData::LoadDataUpdate() {
    auto& floors = DataManager::PlayerInfo.TowerInfo;
    floors.Clear();
    for (const auto& floor : _towerInfos) {
        // A floor whose support has started must have a usable time, so an empty one becomes now
        // with a warning. For a floor where it has not started, empty is normal and stays empty.
        floors.SetTowerInfo(floor.Index, floor.FloorIndex, floor.IsUnLock, floor.IsSupportStart,
                            SavedTimeText(floor.SupportTime, floor.IsSupportStart), floor.RandomTime, floor.ActiveCount,
                            floor.BgType, floor.IsClone);
    }
}

void LocalTowerinteriorInfoData::SaveDataUpdate() {
    const auto& slots = DataManager::PlayerInfo.TowerInteriorInfo.TowerInteriorInfoList();
    // The two enums are stored as their numbers. Renumbering or reordering their enumerators would
    // therefore change what existing saves mean. The live `StartTime` is stored in the field
    // called `time`.
    Refill(_towerInteriorInfos, slots, [](auto& saved, const auto& slot) {
        saved = {slot.ParentIndex,
                 slot.FloorIndex,
                 slot.Order,
                 slot.IsUnLock,
                 int(slot.SelectType),
                 int(slot.State),
                 InRoomOf(saved.time, slot.StartTime),
                 slot.IsWaitSupport,
                 slot.IsGetCompleteReward,
                 slot.IsGetBonusReward};
    });
}

void LocalTowerinteriorInfoData::LoadDataUpdate() {
    auto& slots = DataManager::PlayerInfo.TowerInteriorInfo;
    slots.Clear();
    for (const auto& slot : _towerInteriorInfos) {
        const auto state = TowerInteriorState(slot.State);
        // Only these two states need a start time. In any other state an empty text is accepted,
        // so a slot that is not being built does not get a time or a warning.
        const bool building = state == TowerInteriorState::Wait || state == TowerInteriorState::WaitComplete;
        slots.SetTowerInteriorInfo(slot.ParentIndex, slot.FloorIndex, slot.Order, slot.IsUnLock,
                                   TowerInteriorType(slot.SelectType), state, SavedTimeText(slot.time, building),
                                   slot.IsWaitSupport, slot.IsGetCompleteReward, slot.IsGetBonusReward);
    }
}

void LocalSpecialTowerInteriorInfoData::SaveDataUpdate() {
    // Clearing keeps the vector's own room, and these entries hold no texts, so filling the list
    // again takes no memory unless it has grown.
    _specialTowerinteriorList.clear();
    for (const auto& object : DataManager::PlayerInfo.SpecialTowerInteriorInfo.SpeiclaTowerInteriorInfoList()) {
        _specialTowerinteriorList.push_back({object.Index, object.IsUnLock, object.IsComplete, object.IsNew});
    }
}

void LocalSpecialTowerInteriorInfoData::LoadDataUpdate() {
    auto& objects = DataManager::PlayerInfo.SpecialTowerInteriorInfo;
    // Without this, an object that is in the live list but not in the record would outlive the
    // load.
    objects.Clear();
    for (const auto& object : _specialTowerinteriorList) {
        objects.SetSpecialTowerinteriorInfo(object.Index, object.IsUnLock, object.IsComplete, object.IsNew);
    }
}

void LocalTutorialData::SaveDataUpdate() {
    _tutorialInfos.clear();
    for (const auto& phase : DataManager::PlayerInfo.TutorialInfo.TutorialInfoList()) {
        // The order of the live list is kept in the record, and the load below sets the phases in
        // that same order.
        _tutorialInfos.push_back({phase.TutorialPhase, phase.IsComplete});
    }
}

void LocalTutorialData::LoadDataUpdate() {
    auto& phases = DataManager::PlayerInfo.TutorialInfo;
    phases.Clear();
    for (const auto& phase : _tutorialInfos) {
        phases.SetTutorialInfo(phase.TutorialPhase, phase.IsComplete);
    }
}

void LocalThemaInfoData::SaveDataUpdate() {
    _themaInfoList.clear();
    for (const auto& theme : DataManager::PlayerInfo.ThemaInfo.ThemaInfoList()) {
        _themaInfoList.push_back({theme.Index, theme.IsUnLock});
    }
}

void LocalThemaInfoData::LoadDataUpdate() {
    auto& themes = DataManager::PlayerInfo.ThemaInfo;
    // An empty record, such as `DefaultData` leaves, makes the loop do nothing, so the load ends
    // with the cleared list.
    themes.Clear();
    for (const auto& theme : _themaInfoList) {
        themes.SetThemaInfo(theme.Index, theme.IsUnLock);
    }
}

void LocalNoteSkinInfoData::SaveDataUpdate() {
    _noteSkinInfoList.clear();
    for (const auto& skin : DataManager::PlayerInfo.NoteSkinInfo.NoteSkinInfoList()) {
        _noteSkinInfoList.push_back({skin.Index, skin.IsUnLock});
    }
}

void LocalNoteSkinInfoData::LoadDataUpdate() {
    auto& skins = DataManager::PlayerInfo.NoteSkinInfo;
    // Only the index and the unlocked flag come back from the save; nothing else about a skin is
    // held in the record.
    skins.Clear();
    for (const auto& skin : _noteSkinInfoList) {
        skins.SetNoteSkinInfo(skin.Index, skin.IsUnLock);
    }
}

void LocalRecipeInfoData::SaveDataUpdate() {
    _recipeInfoList.clear();
    for (const auto& recipe : DataManager::PlayerInfo.RecipeInfo.RecipeInfoList()) {
        _recipeInfoList.push_back({recipe.Index, recipe.IsUnLock, recipe.IsComplete, recipe.IsLike, recipe.IsNew,
                                   recipe.SpecialChanceTime, recipe.RemainAdCount});
    }
}

void LocalRecipeInfoData::LoadDataUpdate() {
    auto& recipes = DataManager::PlayerInfo.RecipeInfo;
    recipes.Clear();
    for (const auto& recipe : _recipeInfoList) {
        // The time is passed without `required`, so an empty one stays "never", while an
        // unreadable or far-off one becomes now.
        recipes.SetRecipeInfo(recipe.Index, recipe.IsUnLock, recipe.IsComplete, recipe.IsLike, recipe.IsNew,
                              SavedTimeText(recipe.SpecialChanceTime), recipe.RemainAdCount);
    }
}

void LocalMaterialInfoData::SaveDataUpdate() {
    _materialInfoList.clear();
    for (const auto& material : DataManager::PlayerInfo.MaterialInfo.MaterialInfoList()) {
        _materialInfoList.push_back({material.Index, material.Count});
    }
}

void LocalMaterialInfoData::LoadDataUpdate() {
    auto& materials = DataManager::PlayerInfo.MaterialInfo;
    materials.Clear();
    for (const auto& material : _materialInfoList) {
        // A negative count is stored live as 0, but the material keeps its entry. The record
        // itself still holds the negative number until the next `SaveDataUpdate`.
        materials.SetMaterialCount(material.Index,
                                   SavedCount(material.Count, fmt::format("of material {}", material.Index)));
    }
}

void LocalShopInfoData::SaveDataUpdate() {
    _shopInfoList.clear();
    for (const auto& purchase : DataManager::ShopInfo.ShopInfoList()) {
        // The live field and the saved one are spelled differently. The saved spelling is part of
        // the file's format, so making them agree must not be done on the record's side.
        _shopInfoList.push_back({purchase.ProdcutID, purchase.PurchaseCount});
    }
}

void LocalShopInfoData::LoadDataUpdate() {
    auto& purchases = DataManager::ShopInfo;
    purchases.Clear();
    for (const auto& purchase : _shopInfoList) {
        // The product's ID goes into the warning, which tells which of the purchases was changed.
        // A count of -2 is loaded as 0 and the product stays listed.
        purchases.SetShopInfo(purchase.ProductID,
                              SavedCount(purchase.PurchaseCount, "purchases of " + purchase.ProductID));
    }
}

void LocalDailyMissionInfoData::SaveDataUpdate() {
    _dailyMissionInfos.clear();
    for (const auto& mission : DataManager::MissionInfo.DailyMissionInfo.DailyMissionInfoList()) {
        _dailyMissionInfos.push_back(
            {mission.MissionIndex, mission.RewardIndex, mission.IsComplete, mission.IsGetReward});
    }
}

void LocalDailyMissionInfoData::LoadDataUpdate() {
    auto& missions = DataManager::MissionInfo.DailyMissionInfo;
    // Clears only the daily list. The stamp, challenge and marble lists in the same `MissionInfo`
    // are cleared by their own records.
    missions.Clear();
    for (const auto& mission : _dailyMissionInfos) {
        missions.SetDailyMission(mission.MissionIndex, mission.RewardIndex, mission.IsComplete, mission.IsGetReward);
    }
}

void LocalStampRewardInfoData::SaveDataUpdate() {
    _stampRewardInfos.clear();
    for (const auto& reward : DataManager::MissionInfo.StampRewardInfo.StampRewardInfoList()) {
        // The live list holds bare indices; the braces wrap each one in a record of a single
        // field. The load below unwraps it again.
        _stampRewardInfos.push_back({reward});
    }
}

void LocalStampRewardInfoData::LoadDataUpdate() {
    auto& rewards = DataManager::MissionInfo.StampRewardInfo;
    rewards.Clear();
    for (const auto& reward : _stampRewardInfos) {
        rewards.SetStampRewardInfo(reward.StampRewardIndex);
    }
}

void LocalChallengeMissionInfoData::SaveDataUpdate() {
    _challengeMissionInfos.clear();
    for (const auto& mission : DataManager::MissionInfo.ChallengeMissionInfo.ChallengeMissionInfoList()) {
        // The first five values are all ints matched by position, so the current and the goal
        // score, for one, could be swapped without an error from the compiler.
        _challengeMissionInfos.push_back({mission.MusicIndex, mission.MissionLevel, mission.CurScore, mission.GoalScore,
                                          mission.RewardIndex, mission.IsComplete, mission.IsGetReward});
    }
}

void LocalChallengeMissionInfoData::LoadDataUpdate() {
    auto& missions = DataManager::MissionInfo.ChallengeMissionInfo;
    missions.Clear();
    for (const auto& mission : _challengeMissionInfos) {
        missions.SetChallengeMission(mission.MusicIndex, mission.MissionLevel, mission.CurScore, mission.GoalScore,
                                     mission.RewardIndex, mission.IsComplete, mission.IsGetReward);
    }
}

void LocalMarbleMissionInfoData::SaveDataUpdate() {
    _marbleMissionInfos.clear();
    for (const auto& cell : DataManager::MissionInfo.MarbleMissionInfo.MarbleMissionInfoList()) {
        // The event and reward types are passed on without a cast, unlike the enums of the tower
        // slots.
        _marbleMissionInfos.push_back(
            {cell.MarbleIndex, cell.MarbleEventType, cell.MarbleRewardType, cell.MarbleRewardValue, cell.IsComplete});
    }
}

void LocalMarbleMissionInfoData::LoadDataUpdate() {
    auto& cells = DataManager::MissionInfo.MarbleMissionInfo;
    cells.Clear();
    for (const auto& cell : _marbleMissionInfos) {
        cells.SetMarbleMission(cell.MarbleIndex, cell.MarbleEventType, cell.MarbleRewardType, cell.MarbleRewardValue,
                               cell.IsComplete);
    }
}

// The box is a single set of values, not a list, so the whole record is replaced by one assignment
// and there is nothing to clear.
void LocalBonusBoxData::SaveDataUpdate() {
    const BonusBoxInfoData& box = DataManager::BonusBoxInfo;
    *this = {box.CurrentTowerID, box.CurrentGiftConfigIndex, box.BoxesCollected};
}

void LocalBonusBoxData::LoadDataUpdate() {
    // All three values are handed over in one call, in the order in which the record declares
    // them.
    DataManager::BonusBoxInfo.Load(currentTowerID, currentGiftConfigIndex, boxesCollected);
}

void LocalShopInduceInfoData::SaveDataUpdate() {
    *this = {DataManager::ShopInduceInfo.LastCoinPackIndex, DataManager::ShopInduceInfo.LastThemePackIndex};
}

void LocalShopInduceInfoData::LoadDataUpdate() {
    // Both are ints, so their order in this call is what keeps the coin pack and the theme pack
    // apart.
    DataManager::ShopInduceInfo.Load(lastCoinPackIndex, lastThemePackIndex);
}

// Covers only the single values listed in `CopyFields`. The mission lists held in the same live
// object have records of their own and are not touched here.
void LocalMissionInfoData::SaveDataUpdate() {
    CopyFields(*this, CopyToSave());
}

void LocalMissionInfoData::LoadDataUpdate() {
    // The same list as for a save, run the other way: the live fields are now the ones written,
    // and the record is the source.
    CopyFields(*this, CopyFromSave());
}

} // namespace KVRT
