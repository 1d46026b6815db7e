/*
 * Runs the life of a scene's root component, which registers with the scene controller on creation
 * and leaves it on destruction. In between, the back key closes the newest popup or, with none
 * open, goes to EscapeInput, and pausing or quitting schedules the reminders. Popups and sliding
 * elements sit in two lists, newest first, that do not keep their objects alive. Methods that
 * change or walk a list for action drop its dead entries first, while the const queries skip them.
 */
#include "core/scene/scene_base.h"

#include "core/app/game_manager.h"
#include "core/scene/fade_in_out.h"
#include "core/scene/local_notifications.h"
#include "core/scene/scene_controll_manager.h"
#include "core/startup/game_initialize_manager.h"
#include "core/util/constant_utility.h"
#include "data/play_data/play_data_manager.h"
#include "data/queries/language_utility.h"
#include "data/save/off_line_data_manager.h"
#include "engine/app/application.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "gamemode/sound/sound_manager.h"
#include "lobby/scene/lobby_scroll_controller.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "services/device/network_reachability_state.h"
#include "services/device/notification_manager.h"
#include "tower/model/tower_manager.h"
#include "tower/view/object_copy.h"
#include "ui/popup/instance_message_utility.h"
#include "ui/popup/loading_block_utility.h"
#include "ui/popup/message_box_utility.h"

namespace KVRT {
namespace {

// A Ref tests false once its object is gone, so an object destroyed without leaving its list is
// swept out here.
template <class T>
void DropDead(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& entry) { return !entry; });
}

// An entry already listed keeps its place: pushing A onto [B, A] leaves [B, A]. An empty entry is
// ignored.
template <class T>
void PushFront(std::vector<Ref<T>>& list, Ref<T> entry) {
    DropDead(list);
    if (entry && std::find(list.begin(), list.end(), entry) == list.end()) list.insert(list.begin(), entry);
}

// Removing an entry that is not listed changes nothing, so a close path may run twice.
template <class T>
void Remove(std::vector<Ref<T>>& list, Ref<T> entry) {
    DropDead(list);
    std::erase(list, entry);
}

bool IsBackKeyIgnored() {
    if (LoadingBlockUtility::IsLoading() || IsSceneInTransition() || TutorialManager::AnyTutorialPlaying()) return true;
    const auto& tower = TowerManager::Instance();
    if (tower.IsSwapMode || tower.IsImmediateMode) return true;
    // Off the tower's page the lobby's pager answers the key itself.
    const auto pager = LobbyScrollController::Instance();
    return pager &&
           (pager->CurScrollType() == LobbyScrollType::Shop || pager->CurScrollType() == LobbyScrollType::Marble);
}

} // namespace

// With several scenes loaded at once, this is the one that registered first, not the newest.
Ref<SceneBase> SceneBase::Current() {
    return GameManager::SceneCtr ? GameManager::SceneCtr->GetScene<SceneBase>() : nullptr;
}

// The scene controller must exist by now. OnDestroy takes back the last two registrations, but the
// use count stays, so it tells how often a scene type was created.
void SceneBase::OnCreate() {
    auto& controller = *GameManager::SceneCtr;
    controller.UseScene(_sceneType);
    controller.AddController(_sceneName, this);
    controller.AddScene(this);
}

void SceneBase::OnStart() {
    // The object preview outlives the lobby that showed it, and its cover would lie over whatever comes next.
    if (const auto copy = ObjectCopy::Instance()) copy->DestroyGameObject();
    AddDeviceNetworkStateCallback();
    RefreshPreferenceData();
}

void SceneBase::OnFrame() {
    if (Input::BackPressed()) CheckEscape();
}

void SceneBase::OnAppPause(bool paused) {
    if (paused) {
        // Outside a tutorial every change has been saved as it happened.
        if (TutorialManager::AnyTutorialPlaying()) OffLineDataManager::Instance().SaveGameData(false);
        UpdatePush();
    } else {
        NotificationManager::Instance().CancelAllScheduledNotifications();
        // The scale from before the pause is not restored: a game running at 0.5 comes back at 1.
        Time::SetScale(1);
    }
}

void SceneBase::OnAppQuit() {
    UpdatePush();
}

void SceneBase::OnDestroy() {
    RemoveDeviceNetworkStateCallback();
    MessageBoxUtility::MessageBoxClear();
    InstanceMessageUtility::InstanceMessageClear();
    _popUpList.clear();
    _appeardisappearList.clear();
    _sortingLayerAndOrderInfo.clear();
    if (const auto controller = GameManager::SceneCtr) {
        controller->RemoveController(_sceneName, this);
        controller->RemoveScene(this);
    }
    if (SoundManager::Exists()) SoundManager::Instance().ClearAudioSource(SoundManager::Instance().EffectSoundLoop());
    Tween::KillAll();
}

// One press closes at most one popup. That popup has to leave the list through its own close path;
// as long as it stays in front, it gets the next press too.
void SceneBase::CheckEscape() {
    if (IsBackKeyIgnored()) return;
    DropDead(_popUpList);
    if (_popUpList.empty()) {
        EscapeInput();
    } else {
        _popUpList.front()->ClosePopUp(false);
    }
}

void SceneBase::EscapeInput() {
    MessageBoxUtility::MessageBoxConfirmCancel(LanguageUtility::GetDescription("GAME_QUIT"), &Application::Quit);
}

// An object that is only an IPopUpBase turns into an empty Ref here, which PushFront ignores.
void SceneBase::AddPopUp(Ref<IPopUpBase> popUp) {
    PushFront(_popUpList, popUp.As<IPopUp>());
}

void SceneBase::RemovePopUp(Ref<IPopUpBase> popUp) {
    Remove(_popUpList, popUp.As<IPopUp>());
}

// Walks a copy, newest first, because a closing popup calls RemovePopUp and would invalidate the
// iterators of the real list.
void SceneBase::AllClosePopUp() {
    DropDead(_popUpList);
    for (const auto& popUp : std::vector(_popUpList)) {
        // Closing one may have destroyed another.
        if (popUp) popUp->ClosePopUp(true);
    }
}

// Being const, this cannot drop dead entries, so a list holding nothing else has to count as no
// popup open.
bool SceneBase::IsOpenPop() const {
    return std::any_of(_popUpList.begin(), _popUpList.end(), [](const auto& popUp) { return bool(popUp); });
}

void SceneBase::AddAppearDisappear(Ref<IAppearDisappearBase> object) {
    PushFront(_appeardisappearList, object.As<IAppearDisappearObject>());
}

void SceneBase::RemoveAppearDisappear(Ref<IAppearDisappearBase> object) {
    Remove(_appeardisappearList, object.As<IAppearDisappearObject>());
}

float SceneBase::GetMaxAppearDisappearDurationTime() const {
    float longest = 0;
    for (const auto& object : _appeardisappearList) {
        if (object) longest = std::max(longest, object->DurationTime());
    }
    return longest;
}

bool SceneBase::IsAnyAppearDisappearMoving() const {
    return std::ranges::any_of(_appeardisappearList, [](const auto& object) { return object && object->IsMoving(); });
}

void SceneBase::AllDisappearAction() {
    DropDead(_appeardisappearList);
    // Set before the first element moves, so IsAllDisappear already answers true inside DisAppear.
    _allDisappear = true;
    // An element leaves the list as it slides out.
    for (auto i = _appeardisappearList.size(); i-- > 0;) {
        // Counting down from the end survives removals: with [C, B, A], A goes at index 2, then B
        // at 1, then C at 0. The bound is checked again in case one call removed several entries.
        if (i < _appeardisappearList.size() && _appeardisappearList[i]) _appeardisappearList[i]->DisAppear(false);
    }
}

// To change an order, remove the claim first: adding 20 while the object holds 10 leaves 10.
void SceneBase::AddSortingLayerAndOrder(NodeArg object, SortingLayer layer, int sortingOrder) {
    auto& claims = _sortingLayerAndOrderInfo[layer];
    const auto isOwn = [&](const SortingClaim& claim) { return claim.object == object.node; };
    if (std::none_of(claims.begin(), claims.end(), isOwn)) claims.push_back({object.node, sortingOrder});
}

void SceneBase::RemoveSortingLayerAndOrder(NodeArg object, SortingLayer layer) {
    std::erase_if(_sortingLayerAndOrderInfo[layer], [&](const auto& claim) { return claim.object == object.node; });
}

// The search starts at 0, so negative orders have no effect: claims of -5 and 3 give 3 plus the
// distance, and -5 alone gives 0.
int SceneBase::GetMaxSortingOrder(SortingLayer layer) const {
    const auto claims = _sortingLayerAndOrderInfo.find(layer);
    if (claims == _sortingLayerAndOrderInfo.end()) return 0;
    int highest = 0;
    for (const auto& claim : claims->second) highest = std::max(highest, claim.order);
    return highest == 0 ? 0 : highest + ConstantUtility::LayerOrderDistance;
}

void SceneBase::AddDeviceNetworkStateCallback() {
    GameManager::NetworkState->StateChangeCallback.Add(Bind(this, &SceneBase::DeviceNetworkStateChangeCallback));
}

// Bind has to name the same object and method as in the Add call for the callback to be found.
// Unlike there, the network state may be gone by now.
void SceneBase::RemoveDeviceNetworkStateCallback() {
    if (!GameManager::NetworkState) return;
    GameManager::NetworkState->StateChangeCallback.Remove(Bind(this, &SceneBase::DeviceNetworkStateChangeCallback));
}

// Any state other than NotReachable counts as connected.
void SceneBase::DeviceNetworkStateChangeCallback(NetworkReachability state) {
    PlayDataManager::LobbyProc().ChangeNetworkState(state != NetworkReachability::NotReachable);
}

// Loads only in the lobby, online, and while the data is not loaded yet. Stopping the earlier task
// first keeps two loads from running side by side when this is called again.
void SceneBase::RefreshPreferenceData() {
    if (GameManager::IsOffline() || _sceneType != SceneType::Lobby) return;
    auto& startUp = GameInitializeManager::Instance();
    if (startUp.IsPreferanceDataLoad()) return;
    _refreshPreferance.Stop();
    _refreshPreferance = StartTask(startUp.LoadPreferenceData());
}

void SceneBase::UpdatePush() {
    ScheduleLocalNotifications();
}

} // namespace KVRT
