/*
 * Sets up the application object and passes the engine's frame calls on to the plain managers.
 * `AddTo` sorts a manager or pause listener into the lists whose interfaces it implements, and
 * `CallEach` walks one of them on a frame, a physics step or a change of pause. The first object
 * to wake becomes the shared instance and does the start-up, in which later steps rely on earlier
 * ones.
 */
#include "core/app/game_manager.h"

#include "core/log/debug_commands.h"
#include "core/scene/scene_controll_manager.h"
#include "data/csv/csv_data_manager.h"
#include "data/options/option_data_manager.h"
#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/tween/tween.h"
#include "gamemode/sound/sound_manager.h"
#include "services/device/network_reachability_state.h"
#include "ui/util/font_utility.h"

namespace KVRT {
namespace {

constexpr int kTweenCapacity = 450, kSequenceCapacity = 250;
constexpr int kFrameRate = 60;

// Each of these leaves `list` alone when the object does not implement `T`.
template <class T, class Candidate>
void AddTo(std::vector<Ref<T>>& list, Ref<Candidate> candidate) {
    const Ref<T> entry = candidate.template As<T>();
    // Adding the same object twice leaves one entry, so it is called once per pass.
    if (entry && std::find(list.begin(), list.end(), entry) == list.end()) list.push_back(entry);
}

template <class T, class Candidate>
void RemoveFrom(std::vector<Ref<T>>& list, Ref<Candidate> candidate) {
    if (const Ref<T> entry = candidate.template As<T>()) std::erase(list, entry);
}

// By index, so that an entry added during the pass is called in it.
template <class T>
void CallEach(const std::vector<Ref<T>>& list, void (T::*operation)()) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The pointer is copied out before the call, since an entry added by the operation may
        // move the list's storage. Empty references are passed over.
        if (T* entry = list[i].Get()) (entry->*operation)();
    }
}

} // namespace

GameManager& GameManager::Instance() {
    return _instance ? *_instance : Node::Create("GameManager").Add<GameManager>();
}

bool GameManager::IsOffline() {
    return NetworkState && !NetworkState->IsOnline();
}

void GameManager::OnCreate() {
    // A second object removes its node and returns before it can replace the managers or seed
    // again.
    if (_instance) {
        GetNode().DestroyNow();
        return;
    }
    // Must come before the managers are made: `Create` registers through `Instance()`, which would
    // otherwise find no instance and build another `GameManager`.
    _instance = this;
    GetNode().KeepAcrossScenes();

    auto networkState = BaseManager::Create<NetworkReachabilityState>();
    NetworkState = networkState.get();
    _networkState = std::move(networkState);
    auto sceneCtr = std::make_unique<SceneControllManager>();
    SceneCtr = sceneCtr.get();
    _sceneCtr = std::move(sceneCtr);

    // Counted from 1, or a start on the whole second would always give the seed 0.
    Random::Seed((DateTime::Now().Millisecond() + 1) * Random::Range(100, 10000));
    Tween::Reserve(kTweenCapacity + kSequenceCapacity);
    // The title repeats the guarded steps if they fail, and can then tell the player.
    Guarded("Starting the sound", [] { SoundManager::Instance().Initialize(); });

    auto& options = OptionDataManager::Instance();
    // Loaded before the language is read below, which decides whether a font is fetched.
    options.LoadOptionData();
    Guarded("Loading the title table", [] { CSVDataManager::Instance().DefaultLoadCSVData(); });
    if (options.LanguageType() != LanguageType::ChineseSimplified) {
        FontUtility::Instance().GetFontResource(options.LanguageType());
    }
    DebugCommands::Register();
    Time::SetTargetFrameRate(kFrameRate);
}

void GameManager::OnFrame() {
    _playtime += Time::Delta();
    CallEach(_update, &ManagerUpdate::Update);
}

void GameManager::OnLateFrame() {
    CallEach(_latetick, &ManagerLateTick::LateTick);
}

void GameManager::OnPhysicsStep() {
    CallEach(_physicstick, &ManagerPhysicsTick::PhysicsTick);
}

void GameManager::AddManagerInterface(Ref<BaseManager> manager) {
    AddTo(_update, manager);
    AddTo(_latetick, manager);
    AddTo(_physicstick, manager);
}

void GameManager::RemoveManagerInterface(Ref<BaseManager> manager) {
    RemoveFrom(_update, manager);
    RemoveFrom(_latetick, manager);
    RemoveFrom(_physicstick, manager);
}

void GameManager::AddPauseResumeInterface(Ref<IPauseResumeBase> listener) {
    AddTo(_pauseList, listener);
    AddTo(_unpauseList, listener);
}

void GameManager::RemovePauseResumeInterface(Ref<IPauseResumeBase> listener) {
    RemoveFrom(_pauseList, listener);
    RemoveFrom(_unpauseList, listener);
}

void GameManager::Pause(bool tutorialPause) {
    // A repeated call keeps the first call's kind: `Pause(true)` and then `Pause(false)` is still
    // a tutorial pause. Calls are not counted, so one `UnPause` ends them all.
    if (_isPause) return;
    _isPause = true;
    _isTutorialPause = tutorialPause;
    Time::SetScale(0);
    // Called last, so a listener that asks already sees the paused state and the stopped time
    // scale.
    CallEach(_pauseList, &IPause::Pause);
}

void GameManager::UnPause() {
    if (!_isPause) return;
    _isPause = _isTutorialPause = false;
    Time::SetScale(1);
    CallEach(_unpauseList, &IUnPause::UnPause);
}

} // namespace KVRT
