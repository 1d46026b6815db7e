/*
 * Draws the day's missions and judges them as the player acts. InitDailyMission clears the old
 * day, picks types for each group and passes them on; for each type one table row is chosen, the
 * state it will be judged by is set, and a record is stored with its reward. Later checks find the
 * open records of a type and compare them with a counter or with the action just done. All of this
 * works on the shared mission state.
 */
#include <vector>

#include "data/play_data/play_data_manager.h"
#include "data/queries/mission_queries.h"
#include "data/queries/music_queries.h"
#include "data/queries/tower_queries.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/base/random.h"
#include "rewards/missions/mission_manager.h"
#include "services/config/config_records.h"
#include "services/config/config_utility.h"
#include "services/device/pxo_manager.h"
#include "tower/model/tower_manager.h"

namespace KVRT {
namespace {

using enum MissionType;
using TypePair = std::pair<MissionType, MissionType>;

// Until this phase is over, the day includes the two missions that the tutorial shows.
constexpr int kMissionTutorialPhase = 2;
// The edition without a roulette counts its mission as done.
constexpr int kPxoRouletteCount = 10;

MissionInfoData& missions = DataManager::MissionInfo;

// What a counting mission compares with its target; null for the other types.
const int* CounterOf(MissionType type) {
    // A type listed here is judged by its counter alone, with no need for a fresh action.
    switch (type) {
        case ShortNote: return &missions.ShortNoteSuccesCount;
        case ChangeObject: return &missions.ChangeObjectCount;
        case UseRoulette: return &missions.UseRoulletteCount;
        case CatchUFO: return &missions.CatchUFOCount;
        case OpenBonusBox: return &missions.OpenBonusBoxCount;
        case ShareSNS: return &missions.ShareSNSCount;
        case Play3Music: return &missions.MusicPlayedCount;
        default: return nullptr;
    }
}

// The slot that an object mission asks for; null for the other types.
int* SlotOrderOf(MissionType type) {
    // The pointer is writable because InitMission stores the slot through it and IsMet later reads
    // the same field.
    switch (type) {
        case CreateObject: return &missions.CreateObjectOrder;
        case CreateNextObject: return &missions.CreateNextObjectOrder;
        case CompleteObject: return &missions.CompleteObjectOrder;
        case CompleteNextObject: return &missions.CompleteNextObjectOrder;
        default: return nullptr;
    }
}

// The same object mission for the other of the two slots; the two never come on one day.
MissionType TwinOf(MissionType type) {
    switch (type) {
        case CreateObject: return CreateNextObject;
        case CreateNextObject: return CreateObject;
        case CompleteObject: return CompleteNextObject;
        case CompleteNextObject: return CompleteObject;
        default: return type;
    }
}

bool IsMet(const MissionInfoCSVData& mission, int value, bool isAction, int towerIndex) {
    const auto type = MissionType(mission.MissionType);
    // For these the passed value, action and tower play no part: a counter at 3 meets a target of
    // 3.
    if (const int* counter = CounterOf(type)) return *counter >= mission.MissionValue;
    // The remaining types keep no progress, so a check without an action cannot complete them.
    if (!isAction) return false;

    if (const int* order = SlotOrderOf(type)) {
        // A stored 0 stands for no recorded tower, and the current one is used. With slot 7 and
        // tower 2 stored, only the value 7 in tower 2 passes.
        const int stored = missions.CreateMissionTowerIndex;
        return value == *order && towerIndex == (stored != 0 ? stored : TowerManager::Instance().CurTowerIndex);
    }
    switch (type) {
        // The stars count only in the song that was fixed when the mission was drawn.
        case GetStar:
            return DataManager::InGameInfo.SelectMusicIndex == missions.GetStarMusicIndex &&
                   value >= mission.MissionValue;
        case ChallengePoint: return value > mission.MissionValue;
        case ChallengeStart:
        case ThemaSetting:
        case NoteSkinSetting: return true;
        default: return false;
    }
}

// Sets what the mission will be judged by.
void InitMission(MissionType type) {
    if (int* order = SlotOrderOf(type)) {
        const TowerManager& tower = TowerManager::Instance();
        // Slot and tower are fixed at the draw, so moving to another tower later does not change
        // the task. At slot 7 the plain types ask for 7 and the next types for 8.
        missions.CreateMissionTowerIndex = tower.CurTowerIndex;
        *order = SaturatingSum(tower.CurOrder, type == CreateNextObject || type == CompleteNextObject ? 1 : 0);
    } else if (type == GetStar) {
        missions.GetStarMusicIndex = MusicGroupInfoUtility::GetDefaultMusicIndex(true, false);
    } else if (type == Play3Music) {
        missions.MusicPlayedCount = 0;
    }
}

void InitReward(const MissionInfoCSVData& mission) {
    // The reward is picked by grade at the draw and kept in the record.
    const int reward = MissionRewardInfoUtility::GetMissionRewardInfoIndexbyGrade(mission.Grade);
    missions.DailyMissionInfo.SetDailyMission(mission.Index, reward, false, false);
}

TypePair DrawAdTypes() {
    // These three are always there, so Select2Distinct has its two values even without the
    // roulette.
    std::vector types{ChangeObject, CatchUFO, OpenBonusBox};
    const auto* roulette = ConfigUtility::Get<RouletteConfig>();
    if (roulette && roulette->IsFeatureEnabled() && !PXOManager::PXO()) types.push_back(UseRoulette);
    return MissionManager::Select2Distinct(types);
}

// Counts completed recipes that have a table row and are themes; DrawEtcTypes uses it to see
// whether there is a theme to change to.
int OwnedThemeCount() {
    return int(std::ranges::count_if(DataManager::PlayerInfo.RecipeInfo.RecipeInfoList(), [](const RecipeInfo& recipe) {
        const RecipeInfoCSVData* row = RecipeInfoUtility::GetRecipeInfoData(recipe.Index);
        return recipe.IsComplete && row && CollectionType(row->Recipe) == CollectionType::Thema;
    }));
}

// Leaves out what the player could not do today.
TypePair DrawEtcTypes() {
    std::vector<int> avoid;
    const auto exclude = [&](auto... types) { (avoid.push_back(int(types)), ...); };
    const auto draw = [&] {
        // The draw covers a numeric range of the enum, so a type inserted between these two
        // becomes drawable, and moving either end changes the pool.
        return MissionType(MissionManager::GetRandomNumber(int(ThemaSetting), int(CompleteNextObject), avoid));
    };

    const TowerManager& tower = TowerManager::Instance();
    if (OwnedThemeCount() <= 1) exclude(ThemaSetting);
    // With no object left to make, all four object types go. On the last slot only the next types
    // go, since slot 21 does not exist in a tower of 20.
    if (tower.IsBatchCompleteTower() || tower.IsLastCreateInteriorItem()) {
        exclude(CreateObject, CreateNextObject, CompleteObject, CompleteNextObject);
    } else if (tower.CurOrder >= tower.GetLastOrder()) {
        exclude(CreateNextObject, CompleteNextObject);
    }

    const MissionType first = draw();
    // After CreateObject, for instance, CreateNextObject is barred too, while CompleteObject can
    // still come. Types without a twin simply exclude themselves.
    exclude(first, TwinOf(first));
    return {first, draw()};
}

} // namespace

void MissionManager::InitDailyMission(bool isForce) {
    if (isForce || missions.RefreshTodayDailyMission()) {
        // Drawing only adds records, so the old ones and their values have to go first.
        missions.DailyMissionInfo.Clear();
        missions.DailyValueClear();
        missions.DailyRefreshTime = MissionInfoData::NextResetTime(GameClock::Now());

        const auto add = [this](MissionGroupType group, TypePair types) {
            SetDailyMissionTypeList(MissionInfoUtility::GetMissionInfoListByGroupType(group), types.first,
                                    types.second);
        };
        add(MissionGroupType::GamePlay, Select2Distinct(std::array{GetStar, ShortNote, Play3Music}));
        // These come on top of the two drawn above, so a type may appear twice in one day, perhaps
        // with another target.
        if (!DataManager::PlayerInfo.TutorialInfo.IsTutorialPhaseComplete(kMissionTutorialPhase)) {
            add(MissionGroupType::GamePlay, {Play3Music, GetStar});
        }
        add(MissionGroupType::AD, DrawAdTypes());
        add(MissionGroupType::ETC, DrawEtcTypes());

        _isNew = _isDailyNew = true;
        OffLineDataManager::Instance().SaveGameData();
    }
    // Kept outside the branch so that it holds on every call, and placed after the clearing so
    // that a new day does not undo it.
    if (PXOManager::PXO()) missions.UseRoulletteCount = kPxoRouletteCount;
}

void MissionManager::SetDailyMissionTypeList(const Rows<MissionInfoCSVData>& rows, MissionType first,
                                             MissionType second) {
    const auto addOneOf = [&](MissionType type) {
        // A copy is filtered because both types are picked from the same rows.
        auto candidates = rows;
        std::erase_if(candidates, [&](const auto* row) { return MissionType(row->MissionType) != type; });
        // A type without a row adds nothing, and the day has one mission fewer.
        if (candidates.empty()) return;
        const MissionInfoCSVData& mission = *candidates[Random::Range(0, int(candidates.size()))];
        InitMission(type);
        InitReward(mission);
    };
    addOneOf(first);
    // Equal types add a single mission.
    if (second != first) addOneOf(second);
}

// Every open mission of the type is judged: a day that holds "2 stars" and "3 stars" in one song sees both done by a
// play of three, whichever of them was drawn first.
bool MissionManager::CheckDailyMission(MissionType type, int value, bool isAction, int towerIndex) {
    std::vector<int> met;
    for (const DailyMissionInfo& record : missions.DailyMissionInfo.DailyMissionInfoList()) {
        const MissionInfoCSVData* mission = MissionInfoUtility::GetMissionInfoData(record.MissionIndex);
        // Completed records are passed over, so the answer is true only for missions finished by
        // this call.
        if (record.IsComplete || !mission || MissionType(mission->MissionType) != type) continue;
        if (IsMet(*mission, value, isAction, towerIndex)) met.push_back(mission->Index);
    }
    // Completing them after the loop lets several missions share one broadcast.
    for (const int index : met) missions.DailyMissionInfo.SetDailyMissionComplete(index);
    if (!met.empty() && isAction) PlayDataManager::LobbyProc().DailyMissionClear();
    return !met.empty();
}

bool MissionManager::CheckDailyMissions() {
    bool completed = false;
    for (const DailyMissionInfo& record : missions.DailyMissionInfo.DailyMissionInfoList()) {
        const MissionInfoCSVData* mission = MissionInfoUtility::GetMissionInfoData(record.MissionIndex);
        // No action is claimed, so only counting types can complete here. The compound assignment
        // still makes the call after an earlier success. A type held by two records is judged
        // twice, and the second pass finds nothing open.
        if (mission) completed |= CheckDailyMission(MissionType(mission->MissionType), mission->MissionValue, false);
    }
    return completed;
}

int MissionManager::GetDailyMissionValue(MissionType type, bool& isSimple) const {
    const int* counter = CounterOf(type);
    // This rests on the enum's order: a type added after Play3Music is not reported as simple.
    // Types without a counter return 0 either way.
    isSimple = !counter && type > None && type <= Play3Music && type != OpenMaterialBox;
    return counter ? *counter : 0;
}

} // namespace KVRT
