/*
 * Derives building progress, costs and times from the player's records and from table rows that
 * `Initialize` gathers, so slot lookups find nothing before it has run. Questions about the
 * current floor fetch its slot records and test them with the small predicates below, while those
 * about all floors walk the whole record list. `CurTowerIndex`, `CurFloorIndex` and `CurOrder`
 * mark where building goes on, and methods that move the tower or the order write them to the
 * player's state as well. A slot passes through `RecordBuild` first and `RecordFinish` later.
 */
#include "tower/model/tower_manager.h"

#include "data/queries/key_value_info_utility.h"
#include "data/queries/language_utility.h"
#include "data/queries/tower_queries.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "data/state/timers.h"
#include "engine/base/random.h"
#include "rewards/missions/mission_manager.h"
#include "tower/view/tower_item_controller.h"

namespace KVRT {
namespace {

using Slot = TowerInteriorInfo;

constexpr int kSwapRubyFactor = 20;

PlayerInfoData& player = DataManager::PlayerInfo;

bool IsCounted(const Slot& slot) {
    return slot.SelectType != TowerInteriorType::Default;
}

// Narrower than `IsAwaited`: an object in `WaitComplete` is no longer building, and a record of
// order 0 is left out.
bool IsBuilding(const Slot& slot) {
    return IsCounted(slot) && slot.Order != 0 && slot.State == TowerInteriorState::Wait;
}

bool IsAwaited(const Slot& slot) {
    return IsCounted(slot) &&
           (slot.State == TowerInteriorState::Wait || slot.State == TowerInteriorState::WaitComplete);
}

bool IsBuilt(const Slot& slot) {
    return IsCounted(slot) && slot.State == TowerInteriorState::BatchComplete;
}

int CountOf(const std::vector<Slot*>& slots, bool (*matches)(const Slot&)) {
    return int(std::ranges::count_if(slots, [&](const Slot* slot) { return matches(*slot); }));
}

// A floor without a record is no clone, so it takes the ordinary cost, time and reward columns.
bool IsCloneFloor(int towerIndex, int floorIndex) {
    const TowerInfo* floor = player.TowerInfo.GetTowerInfo(towerIndex, floorIndex);
    return floor && floor->IsClone;
}

const TowerCostInfoCSVData* FloorCosts() {
    return TowerCostInfoUtility::GetTowerCostInfo(player.FloorLevel);
}

// Passes an upper bound one past the table's maximum, after raising that maximum to at least
// `min`: a minimum of 60 and a maximum of 40 ask for Range(60, 61). Without a cost row the answer
// is 0, which lies below `min`.
int DrawUpTo(int min, int TowerCostInfoCSVData::*max) {
    const TowerCostInfoCSVData* costs = FloorCosts();
    return costs ? Random::Range(min, SaturatingSum(std::max(min, costs->*max), 1)) : 0;
}

} // namespace

void TowerManager::Initialize(Action<> loadedComplete) {
    CurTowerIndex = player.TowerIndex;
    CurFloorIndex = player.FloorLevel;
    CurOrder = player.Order;
    IsBuildTower = false;
    _immediateRuby = KeyValueInfoUtility::GetValue<int>("IMMEDIATE_USE_RUBY");
    // Widened to 64 bits before the multiplication, so that a large table value cannot overflow
    // before `Saturate` sees it. A value of 50 gives 1000.
    _swapRuby = Saturate(std::int64_t(kSwapRubyFactor) * KeyValueInfoUtility::GetValue<int>("CHANGE_OBJECT_COST"));

    _towerInfoCSVData = TowerInfoUtility::TowerInfoTableData().All();
    // `emplace` keeps an entry that is already there, so without this a second `Initialize` would
    // go on using the old slots.
    _towerInteriorDic.clear();
    for (const auto* tower : _towerInfoCSVData) {
        auto slots = TowerInteriorInfoUtility::GetTowerInteriorsData(tower->Index);
        if (!slots.empty()) _towerInteriorDic.emplace(tower->Index, std::move(slots));
    }
    SetFloorIndexList();

    LoadAsyncTowerIcon({});
    // Started last, because it prepares floor designs from the current tower and the rows read
    // above.
    StartTask(LoadSAsyncTowerData(std::move(loadedComplete)));
}

const TowerInteriorInfoCSVData* TowerManager::FindSlot(int towerIndex, int order) const {
    const auto slots = _towerInteriorDic.find(towerIndex);
    if (slots == _towerInteriorDic.end()) return nullptr;
    const auto slot = std::ranges::find(slots->second, order, &TowerInteriorInfoCSVData::Order);
    return slot == slots->second.end() ? nullptr : *slot;
}

const TowerInteriorInfoCSVData& TowerManager::GetInteriorData(int order, int towerIndex) const {
    // Static, so that the reference handed out stays valid after the call.
    static const TowerInteriorInfoCSVData blank;
    const TowerInteriorInfoCSVData* slot = FindSlot(towerIndex, order);
    return slot ? *slot : blank;
}

bool TowerManager::IsDefaultData(int order, int towerIndex) const {
    return order <= 0 || GetInteriorData(order, towerIndex).Default;
}

int TowerManager::GetBatchTime(int towerIndex, int floorIndex, int order) const {
    const TowerInteriorInfoCSVData& slot = GetInteriorData(order, towerIndex);
    return IsCloneFloor(towerIndex, floorIndex) ? slot.CloneBatchTime : slot.BatchTime;
}

int TowerManager::GetCost(int order) const {
    const TowerInteriorInfoCSVData& slot = GetInteriorData(order, CurTowerIndex);
    return IsCloneFloor(CurTowerIndex, CurFloorIndex) ? slot.CloneCost : slot.Cost;
}

void TowerManager::FillRewardBox(int towerIndex, int floorIndex, int order) {
    const TowerInteriorInfoCSVData& slot = GetInteriorData(order, towerIndex);
    const bool isClone = IsCloneFloor(towerIndex, floorIndex);
    const std::vector<int>& kinds = isClone ? slot.CloneBonusReward : slot.BonusReward;
    const std::vector<int>& amounts = isClone ? slot.CloneBonusRewardValue : slot.BonusRewardValue;

    // The box and the slot it belongs to are replaced together, so that a bonus is not marked
    // taken on another slot.
    RewardBoxDic.Clear();
    RewardBoxSlot = {towerIndex, floorIndex, order};
    for (std::size_t i = 0; i < std::min(kinds.size(), amounts.size()); ++i) {
        // The first of a repeated kind wins: kinds {1, 2, 1} with amounts {10, 5, 7} give 10 of
        // kind 1 and 5 of kind 2.
        if (!RewardBoxDic.Contains(RewardType(kinds[i]))) RewardBoxDic.Set(RewardType(kinds[i]), amounts[i]);
    }
}

int TowerManager::GetNextFloorCost() const {
    const TowerCostInfoCSVData* costs = FloorCosts();
    return costs ? costs->NextFloorCost : 0;
}

int TowerManager::GetSupportTime() const {
    return DrawUpTo(SUPPORT_TIME_MIN_VALUE, &TowerCostInfoCSVData::SupportTimeMax);
}

int TowerManager::GetSupportActiveCount() const {
    return DrawUpTo(SUPPORT_ACTIVE_MIN_VALUE, &TowerCostInfoCSVData::ActiveSupportCountMax);
}

int TowerManager::GetMaxMaterialBox() const {
    const TowerCostInfoCSVData* costs = FloorCosts();
    return costs ? costs->MaterialBoxLimit : 0;
}

std::vector<Slot*> TowerManager::CurrentSlots() const {
    return player.TowerInteriorInfo.GetTowerInteriorInfoList(CurTowerIndex, CurFloorIndex);
}

// With 8 slots this holds once `CurOrder` reaches 9. A tower without slots has a last order of 0
// and never ends.
bool TowerManager::IsEnd() const {
    return GetLastOrder() > 0 && GetLastOrder() < CurOrder;
}

// The number of rows stands for the last order, which relies on a tower's orders running from 1
// without gaps.
int TowerManager::GetLastOrder() const {
    const auto slots = _towerInteriorDic.find(CurTowerIndex);
    return slots == _towerInteriorDic.end() ? 0 : int(slots->second.size());
}

int TowerManager::GetWaitCount() const {
    return CountOf(CurrentSlots(), IsAwaited);
}

int TowerManager::GetCompleteItemCount() const {
    return CountOf(CurrentSlots(), IsBuilt);
}

bool TowerManager::IsWaitTower() const {
    return CountOf(CurrentSlots(), IsBuilding) > 0;
}

// A floor with no slot records passes, as nothing speaks against it. `IsBatchCompleteFloor` starts
// from the table rows instead, so there a slot without a record fails.
bool TowerManager::IsBatchCompleteTower() const {
    return std::ranges::all_of(CurrentSlots(), [](const Slot* slot) { return slot->Order <= 0 || IsBuilt(*slot); });
}

bool TowerManager::IsBatchCompleteFloor(int towerIndex, int floorIndex) const {
    const auto rows = _towerInteriorDic.find(towerIndex);
    if (rows == _towerInteriorDic.end()) return false;
    bool any = false;
    for (const auto* row : rows->second) {
        if (row->Order <= 0) continue;
        const Slot* slot = player.TowerInteriorInfo.GetTowerInteriorInfo(towerIndex, floorIndex, row->Order);
        // `IsBuilt` turns away `Default` but not `None`, hence the separate test.
        if (!slot || slot->SelectType == TowerInteriorType::None || !IsBuilt(*slot)) return false;
        any = true;
    }
    return any;
}

bool TowerManager::IsLastCreateInteriorItem() const {
    // The slot of the highest order, wherever its record stands: a decoration's may have been written after it.
    const Slot* last = nullptr;
    for (const Slot* slot : CurrentSlots()) {
        if (slot->Order > 0 && (!last || slot->Order > last->Order)) last = slot;
    }
    return last && (IsAwaited(*last) || IsBuilt(*last));
}

bool TowerManager::IsWaitingForTap(int towerIndex, int floorIndex) const {
    return std::ranges::any_of(player.TowerInteriorInfo.TowerInteriorInfoList(), [&](const Slot& slot) {
        return slot.ParentIndex == towerIndex && slot.FloorIndex == floorIndex && IsWaitingForTap(slot);
    });
}

int TowerManager::NearestLevelWith(int level, const std::function<bool(const Slot&)>& waits) {
    std::set<std::pair<int, int>> floors;
    for (const Slot& slot : player.TowerInteriorInfo.TowerInteriorInfoList()) {
        if (waits(slot)) floors.emplace(slot.ParentIndex, slot.FloorIndex);
    }
    if (floors.empty()) return 0;
    const auto& list = player.TowerInfo.TowerInfoList();
    // Levels count from 1, so level 5 reads `list[4]`. A level above the list starts at its top:
    // level 10 of 3 floors starts at 3.
    for (int at = std::min(level, int(list.size())); at >= 1; --at) {
        const auto& floor = list[std::size_t(at - 1)];
        if (floors.contains({floor.Index, floor.FloorIndex})) return at;
    }
    return 0;
}

bool TowerManager::IsWaitingForTap(const Slot& slot) const {
    // Types ranked below `TypeA` are turned away, so the order of that enum matters here.
    if (slot.Order <= 0 || !slot.IsUnLock || slot.SelectType < TowerInteriorType::TypeA) return false;
    if (slot.State == TowerInteriorState::WaitComplete) return true;
    // The clock decides for a slot still in `Wait`, whose state nobody has moved on yet: with a
    // batch time of 60 it is ready from the sixtieth second.
    return slot.State == TowerInteriorState::Wait &&
           GameData::SecondsSince(DateTime::Parse(slot.StartTime).value_or(DateTime::MinValue())) >=
               GetBatchTime(slot.ParentIndex, slot.FloorIndex, slot.Order);
}

int TowerManager::GetTotalUseTicket() const {
    int tickets = 0;
    for (const Slot* slot : CurrentSlots()) {
        // Adds up the table's present prices, not a record of what was paid.
        if (IsCounted(*slot) && slot->State != TowerInteriorState::None) AddTo(tickets, GetCost(slot->Order));
    }
    return tickets;
}

bool TowerManager::IsPlayWait() const {
    // While a slot is left to buy, its ticket cost decides. After the last one the next step is a
    // new floor, paid in gold.
    if (GetInteriorData()) return player.Ticket() >= GetCost(CurOrder);
    return (IsLastCreateInteriorItem() || IsBatchCompleteTower()) && player.Gold() >= GetNextFloorCost();
}

int TowerManager::GetTotalCompleteItemCount() const {
    return int(std::ranges::count_if(player.TowerInteriorInfo.TowerInteriorInfoList(), IsBuilt));
}

// The state plays no part, so objects still under way count along with those that stand.
int TowerManager::GetTotalSettingtemCount() const {
    return int(std::ranges::count_if(player.TowerInteriorInfo.TowerInteriorInfoList(), [](const Slot& slot) {
        return IsCounted(slot) && slot.SelectType != TowerInteriorType::None;
    }));
}

int TowerManager::GetMinBatchTime(std::string& objectName) const {
    objectName.clear();
    int soonest = -1;
    for (const Slot& slot : player.TowerInteriorInfo.TowerInteriorInfoList()) {
        const TowerInteriorInfoCSVData* row = FindSlot(slot.ParentIndex, slot.Order);
        if (!row || !IsBuilding(slot)) continue;

        // A start time that cannot be parsed becomes the earliest date, which leaves no time on
        // the build and so drops it below.
        const TimeSpan elapsed = GameClock::Now() - DateTime::Parse(slot.StartTime).value_or(DateTime::MinValue());
        const int left = Saturate(GetBatchTime(slot.ParentIndex, slot.FloorIndex, slot.Order) -
                                  elapsed.Ticks() / TimeSpan::kTicksPerSecond);
        const auto* object =
            TowerInteriorEtcInfoUtility::GetInteriorEtcDataByType(row->TowerIndex, row->Index, slot.SelectType);
        // A build of 600 seconds with 450 gone has 150 left. One whose time is up has 0 or less
        // and is passed over, and on a tie the earlier record keeps its name.
        if (object && left > 0 && (soonest < 0 || left < soonest)) {
            soonest = left;
            objectName = TowerInteriorEtcInfoUtility::DisplayName(*object);
        }
    }
    return soonest;
}

// One complete floor of the tower is enough, and floors above the player's level are not
// considered.
bool TowerManager::IsCompleteTower(int towerIndex) const {
    const Ref<TowerItemController> view = TowerItemController::Instance();
    return view && std::ranges::any_of(player.TowerInfo.TowerInfoList(), [&](const TowerInfo& floor) {
               return floor.Index == towerIndex && floor.FloorIndex <= player.FloorLevel &&
                      view->IsBatchCompleteTower(towerIndex, floor.FloorIndex);
           });
}

// The new floor's record has to be written before this call: `SetFloorIndexList` reads the records
// as they stand, and would miss the tower of a floor added later.
void TowerManager::SetCurFloorIndex(int towerIndex, int floorIndex) {
    player.TowerIndex = CurTowerIndex = towerIndex;
    CurFloorIndex = floorIndex;
    player.Order = CurOrder = 1;
    OffLineDataManager::Instance().SaveGameData();
    SetFloorIndexList();
}

// Moves one order on from `CurOrder`, wherever that stands. For a tower without slots it neither
// moves nor saves.
void TowerManager::SetLastOrder() {
    if (GetLastOrder() == 0) return;
    AddTo(CurOrder, 1);
    player.Order = CurOrder;
    OffLineDataManager::Instance().SaveGameData();
}

void TowerManager::RecordBuild(int towerIndex, int floorIndex, int order, TowerInteriorType type) {
    // The three flags carry over from the earlier record, so that building a slot again does not
    // make a reward already taken due once more. A first build starts them at false.
    const TowerInteriorInfo* old = player.TowerInteriorInfo.GetTowerInteriorInfo(towerIndex, floorIndex, order);
    player.TowerInteriorInfo.SetTowerInteriorInfo(towerIndex, floorIndex, order, true, type, TowerInteriorState::Wait,
                                                  GameClock::Now().ToString(), old && old->IsWaitSupport,
                                                  old && old->IsGetCompleteReward, old && old->IsGetBonusReward);
    // Steps on from `CurOrder` without looking at `order`, so a second call for the same purchase
    // would skip a slot.
    if (GetLastOrder() > 0) {
        AddTo(CurOrder, 1);
        player.Order = CurOrder;
    }
    MissionManager& missions = MissionManager::Instance();
    missions.CheckDailyMission(MissionType::CreateObject, order, true, towerIndex);
    missions.CheckDailyMission(MissionType::CreateNextObject, order, true, towerIndex);
}

// Sets just the type and the state, so the start time and flags stay as `RecordBuild` wrote them.
// `CurOrder` already moved on when the build was bought.
void TowerManager::RecordFinish(int towerIndex, int floorIndex, int order, TowerInteriorType type) {
    player.TowerInteriorInfo.SetSelectType(towerIndex, floorIndex, order, type);
    player.TowerInteriorInfo.SetState(towerIndex, floorIndex, order, TowerInteriorState::BatchComplete);
    MissionManager& missions = MissionManager::Instance();
    missions.CheckDailyMission(MissionType::CompleteObject, order, true, towerIndex);
    missions.CheckDailyMission(MissionType::CompleteNextObject, order, true, towerIndex);
}

// Keeps one entry for each floor, repeats included: floors of towers 4, 5 and 4 give {4, 5, 4}, so
// a position in the list still tells the level.
void TowerManager::SetFloorIndexList() {
    _floorIndexList.clear();
    for (const TowerInfo& floor : player.TowerInfo.TowerInfoList()) _floorIndexList.push_back(floor.Index);
}

} // namespace KVRT
