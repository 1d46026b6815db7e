/*
 * Draws one floor from its saved records and passes the floor's calls on to its slots.
 * SetTowerInfo has to come first, because records are looked up by the tower and floor indices it
 * stores; Initialized then gives each slot its own record. Later calls name a slot by its order
 * and reach it through GetOrderItem. Visitors run in a cycle beside this: InitSupport resumes or
 * begins one, SetSupportTime chooses the slots and saves them, SetTimer works out the time left,
 * and SupportTimer hands the floor to the support UI.
 */
#include "tower/view/tower_item.h"

#include <boost/describe/enum_to_string.hpp>

#include "core/app/game_manager.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "gamemode/sound/sound_manager.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "tower/model/tower_manager.h"
#include "tower/view/tower_item_controller.h"
#include "tower/view/tower_support_ui.h"
#include "ui/util/spine_utility.h"

namespace KVRT {
namespace {

using KVRTUtility::SpineUtility;

PlayerInfoData& player = DataManager::PlayerInfo;

constexpr int kVisitorsPhase = 10, kEarthquakePhase = 5;

// Skins are named after the enumerators. A number from the record that matches none of them gives
// "A".
std::string SkinOf(FloorBgType type) {
    return boost::describe::enum_to_string(type, "A");
}

bool EarthquakeRuns() {
    const auto tutorial = TutorialManager::Instance();
    return tutorial && tutorial->IsTutorialPlay() && tutorial->GetCurPhase() == kEarthquakePhase;
}

} // namespace

// Null when the floor has no record. It is looked up at each use rather than kept, and the callers
// test it.
TowerInfo* TowerItem::Record() const {
    return player.TowerInfo.GetTowerInfo(_towerIndex, _floorIndex);
}

void TowerItem::SetTowerInfo(int towerIndex, int flooridx) {
    _towerIndex = towerIndex;
    _floorIndex = flooridx;
}

// Reset comes before the skin, and a skin that the data lacks is not applied.
void TowerItem::WearBackground(FloorBgType type) {
    if (!_bgSpine) return;
    _bgSpine->Reset();
    if (_bgSpine->Data() && _bgSpine->Data()->FindSkin(SkinOf(type)))
        SpineUtility::SetAnimationSkin(_bgSpine, SkinOf(type));
}

void TowerItem::Initialized(Action<> complete) {
    // Starting from 0 each time gives the decorations the same orders, and so the same records, if
    // this runs again.
    _forceOrder = 0;
    const TowerInfo* info = Record();
    // Without a record the slots are still set up, on background A, but the floor's own background
    // is left untouched.
    const FloorBgType bgType = info ? FloorBgType(info->BgType) : FloorBgType::A;
    if (_bgSpine && info) {
        WearBackground(bgType);
        _bgSpine->GetNode().SetActive(true);
        SpineUtility::SetAnimation(_bgSpine, 0, "Idle", true);
    }
    auto& slots = player.TowerInteriorInfo;
    for (const auto& decoration : _defaultItemList) {
        // Decorations count down from 0 and the player's slots up from 1, so the two never share a
        // record. Three decorations get 0, -1 and -2.
        decoration->Init(slots.GetOrAddTowerinteriorInfo(_towerIndex, _floorIndex, _forceOrder), bgType);
        --_forceOrder;
    }
    for (int k = 0; k < std::ssize(_interiorItemList); ++k) {
        // The order is the list position plus one, which GetOrderItem turns back. Changing the
        // list's sequence would tie saved records to other slots.
        _interiorItemList[k]->Init(slots.GetOrAddTowerinteriorInfo(_towerIndex, _floorIndex, k + 1), bgType);
    }
    if (complete) complete();
}

void TowerItem::SetAnimation(bool IsLobby) {
    for (const auto& slot : _defaultItemList) slot->SetAnimation(IsLobby);
    for (const auto& slot : _interiorItemList) slot->SetAnimation(IsLobby);
}

void TowerItem::Refresh() {
    for (const auto& slot : _defaultItemList) slot->Refresh();
    for (const auto& slot : _interiorItemList) slot->Refresh();
    InitTowerAnimation();
}

// Sets the sign to match the slots without its entrance, for floors that were finished before.
// SetThemaSpine plays the entrance and doesn't check the slots.
void TowerItem::InitTowerAnimation() {
    if (!_completeSpine) return;
    const bool complete = IsBatchCompleteTower();
    _completeSpine->GetNode().SetActive(complete);
    if (complete) SpineUtility::SetAnimation(_completeSpine, 0, "Idle", true);
}

void TowerItem::SetThemaSpine() {
    if (!_completeSpine) return;
    _completeSpine->GetNode().SetActive(true);
    _completeSpine->Reset();
    // The sound follows a cue inside the animation, so it stays in step with the picture.
    SpineUtility::SetAnimation(_completeSpine, 0, "Intro", false, {.spineEvent = [](const SkeletonEvent& cue) {
                                   if (cue.name == "Sound" && cue.value == 1) {
                                       SoundManager::Instance().Play(FXSound::CompleteSign);
                                   }
                               }});
    SpineUtility::AddAnimation(_completeSpine, 0, "Idle", true);
}

void TowerItem::SetActiveIcon(bool active) {
    for (const auto& slot : _defaultItemList) slot->ActiveIcon(active);
    for (const auto& slot : _interiorItemList) slot->ActiveIcon(active);
}

// Changes only what is drawn: the record keeps its own background. Every slot shows its
// placeholder in the previewed skin, whatever style it holds.
void TowerItem::SetPrivewTower(FloorBgType type) {
    if (_bgSpine) {
        _curPreviewFloorBgType = type;
        WearBackground(type);
    }
    for (const auto& slot : _defaultItemList) slot->ViewDefaultItem(type);
    for (const auto& slot : _interiorItemList) slot->ViewDefaultItem(type);
}

void TowerItem::SetTutorialViewTower(TowerInteriorType type, TowerInteriorState state, bool isReverse) {
    if (_bgSpine && Record()) WearBackground(FloorBgType::A);
    for (const auto& slot : _defaultItemList) {
        slot->ViewTutorial(TowerInteriorType::Default, TowerInteriorState::BatchComplete, false, false);
    }
    // Forwards, all slots play at once. Backwards they go one after another, which needs a
    // routine.
    if (!isReverse) {
        for (const auto& slot : _interiorItemList)
            slot->ViewTutorial(type, TowerInteriorState::BatchComplete, false, false);
    } else {
        StartTask(ObjectReverseAni(type, state, isReverse));
    }
}

Routine TowerItem::ObjectReverseAni(TowerInteriorType type, TowerInteriorState state, bool isReverse) {
    const auto view = TowerItemController::Instance();
    // Without a controller the routine still runs, over 2 seconds.
    const float duration = view ? view->DestoryDuration() : 2;
    if (view && view->ContentRect()) {
        Tween::Shake(view->ContentRect(), {50, 50}, duration, 10);
        SoundManager::Instance().Play(FXSound::Earthquake);
    }
    // The slots share the length of the shake: with 2 seconds and 4 slots, one starts every 0.5
    // seconds. An empty list must not be divided by.
    const float delay = _interiorItemList.empty() ? 0 : duration / float(_interiorItemList.size());
    co_await Wait::Frame();
    for (const auto& slot : _interiorItemList) {
        slot->ViewTutorial(type, TowerInteriorState::BatchComplete, isReverse, false);
        co_await Wait::Seconds(delay);
    }
    // The placeholders come in together, only after the last slot has had its share of the time.
    for (const auto& slot : _interiorItemList)
        slot->ViewTutorial(type, TowerInteriorState::BatchComplete, isReverse, true);
}

void TowerItem::Release() {
    for (const auto& slot : _defaultItemList) slot->Release();
    for (const auto& slot : _interiorItemList) slot->Release();
}

void TowerItem::OnDestroy() {
    // The timer runs on the GameManager, so it doesn't end with the floor unless it is stopped
    // here.
    _timerProcess.Stop();
}

Ref<TowerInteriorItem> TowerItem::GetOrderItem(int idx) const {
    // Any order outside the list gives null. That includes 0 and below, so the decorations can't
    // be reached this way.
    return idx >= 1 && idx <= std::ssize(_interiorItemList) ? _interiorItemList[idx - 1] : nullptr;
}

void TowerItem::SetCreate(int idx, TowerInteriorType type, Action<> complete) {
    // For an order without a slot nothing happens, and complete is not called either. The same
    // holds for SetSwap and SetImmdiate.
    if (const auto slot = GetOrderItem(idx)) slot->CreateItem(type, std::move(complete));
}

void TowerItem::SetSwap(int idx, TowerInteriorType type, Action<> complete) {
    if (const auto slot = GetOrderItem(idx)) slot->SwapItem(type, std::move(complete));
}

void TowerItem::SetImmdiate(int idx, TowerInteriorType type, Action<> complete) {
    if (const auto slot = GetOrderItem(idx)) slot->ImmdiateTime(type, std::move(complete));
}

void TowerItem::SetBatchComplete(int idx) {
    if (const auto slot = GetOrderItem(idx)) slot->BatchComplete();
}

Ref<Node> TowerItem::GetOrderObject(int idx) const {
    const auto slot = GetOrderItem(idx);
    if (!slot) return {};
    slot->SetStateUI(false, false);
    return slot->GetNode();
}

bool TowerItem::IsWaitTower() const {
    return std::ranges::any_of(_interiorItemList, [](const Ref<TowerInteriorItem>& slot) {
        return slot->CurInteriorType() != TowerInteriorType::Default && slot->CurState() == TowerInteriorState::Wait;
    });
}

bool TowerItem::IsBatchCompleteTower() const {
    // An empty list counts as complete, since all_of is true for it.
    return std::ranges::all_of(_interiorItemList, [](const Ref<TowerInteriorItem>& slot) {
        return slot->CurInteriorType() != TowerInteriorType::Default &&
               slot->CurInteriorType() != TowerInteriorType::None &&
               slot->CurState() == TowerInteriorState::BatchComplete;
    });
}

bool TowerItem::IsLastCreateInteriorItem() const {
    // Unlike IsWaitTower, this also counts builds in WaitComplete, and doesn't look at the slot's
    // type.
    return std::ranges::any_of(_interiorItemList, [](const Ref<TowerInteriorItem>& slot) {
        return slot->CurState() == TowerInteriorState::Wait || slot->CurState() == TowerInteriorState::WaitComplete;
    });
}

std::vector<Ref<TowerInteriorItem>> TowerItem::GetSupportItems() const {
    if (!TutorialManager::IsPhaseComplete(kVisitorsPhase)) return {};
    std::vector<Ref<TowerInteriorItem>> eligible;
    // Decorations come before the player's slots. The sequence matters, because SetSupportTime
    // takes its slots from the front.
    for (const auto* list : {&_defaultItemList, &_interiorItemList}) {
        for (const auto& slot : *list) {
            if (slot->IsSupport()) eligible.push_back(slot);
        }
    }
    return eligible;
}

void TowerItem::InitSupport() {
    const TowerInfo* info = Record();
    // A cycle that is already saved as started only needs its timer again. Choosing slots anew
    // would begin a second one.
    if (info && info->IsSupportStart) {
        SetTimer();
    } else {
        SetSupportTime();
    }
}

void TowerItem::SetSupportTime() {
    const auto eligible = GetSupportItems();
    if (eligible.empty()) return;
    // One slot still waiting for its visitor holds back the next cycle for the whole floor.
    if (std::ranges::any_of(eligible, &TowerInteriorItem::IsWaitSupport)) return;
    const TowerInfo* info = Record();
    if (!info || info->IsSupportStart) return;

    TowerManager& tower = TowerManager::Instance();
    const int wait = tower.GetSupportTime();
    const int count = tower.GetSupportActiveCount();
    // Without a cost row there would be a cycle that no visitor could ever close.
    if (count <= 0) return;
    // Has to come before SetTimer, which reads the start and the wait back from the record.
    player.TowerInfo.SetTime(_towerIndex, _floorIndex, GameClock::Now().ToString(), wait, count);
    // Stops at the shorter of the two: with a count of 3 and 2 eligible slots, both are marked and
    // the loop ends.
    for (int k = 0; k < std::min(count, int(eligible.size())); ++k) {
        // Set in the view and in the record, so that the mark outlives a view that is given back
        // and built again.
        eligible[k]->SetWaitSupport(true);
        player.TowerInteriorInfo.SetWaitSupport(eligible[k]->TowerIdx(), eligible[k]->FloorIndx(), eligible[k]->Order(),
                                                true);
    }
    OffLineDataManager::Instance().SaveGameData();
    SetTimer();
}

void TowerItem::SetTimer() {
    const TowerInfo* info = Record();
    if (!info) return;
    _randomTime = info->RandomTime;
    _startDateTime = DateTime::Parse(info->SupportTime).value_or(DateTime::MinValue());
    // Time is measured from the saved start, so time spent away counts too. With a wait of 300 and
    // 120.7 seconds gone, 120 are taken and 180 remain. The comparison stays in double, as a start
    // long past may give more seconds than an int holds.
    const double elapsed = std::trunc((GameClock::Now() - _startDateTime).TotalSeconds());
    const int remaining = elapsed < _randomTime ? int(_randomTime - elapsed) : 0;
    // SetTimer may run again while a timer counts. Without the stop, the floor would be handed
    // over twice.
    _timerProcess.Stop();
    _timerProcess = GameManager::Instance().StartTask(SupportTimer(this, remaining));
}

// On the application object, so that it runs while the floor is out of view; a floor that is gone gets no visitors.
Routine TowerItem::SupportTimer(Ref<TowerItem> self, int remaining) {
    co_await Wait::Frame();
    // While the earthquake lesson runs, the timer ends without bringing visitors.
    if (EarthquakeRuns()) co_return;
    while (remaining > 0) {
        co_await Wait::RealSeconds(1);
        --remaining;
    }
    // Looked up only after the countdown, because the floor or the whole tower view may have gone
    // in the meantime.
    const auto view = TowerItemController::Instance();
    if (!self || !view || !view->TowerSuportUI()) co_return;
    view->TowerSuportUI()->AddSupoortItem(self);
}

} // namespace KVRT
