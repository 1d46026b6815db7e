/*
 * Turns a scene type into a load by name and passes the engine's scene events on to the
 * controllers registered under that name. Starting a load first shifts the current type into the
 * previous one; progress reports and the release of assets both rely on that shift. An
 * asynchronous load reports to the scene being left until it is done. Once the active scene
 * changes, the new scene is told so, and then the asset group of the previous type is released.
 */
#include "core/scene/scene_controll_manager.h"

#include "core/assets/addressable_loader.h"
#include "core/scene/scene_base.h"
#include "core/tasks/common_utility.h"

namespace KVRT {
namespace {

// An unknown name gives an empty Ref, so running an event for a scene without a controller does
// nothing.
template <class T>
Ref<T> Lookup(const std::map<std::string, Ref<T>>& list, const std::string& name) {
    const auto found = list.find(name);
    return found == list.end() ? nullptr : found->second;
}

} // namespace

SceneControllManager::SceneControllManager() : _currentSceneType(GetSceneType(Scenes::ActiveName())) {
    Scenes::ActiveChanged().Add(Bind(this, &SceneControllManager::SceneChanged));
    Scenes::Loaded().Add(Bind(this, &SceneControllManager::SceneLoaded));
    Scenes::Unloaded().Add(Bind(this, &SceneControllManager::SceneUnLoaded));
    // Until the first load, the starting scene counts as its own predecessor.
    SetPrecvSceneType(_currentSceneType);
}

// Going from Lobby through Loading to Ingame leaves Loading as the previous type, but Lobby as the
// previous general one.
void SceneControllManager::SetPrecvSceneType(SceneType type) {
    _prevSceneType = type;
    if (type != SceneType::Loading) _prevGeneralSceneType = type;
}

SceneType SceneControllManager::GetSceneType(std::string_view sceneName) {
    for (const auto& info : kSceneInfo) {
        if (info._sceneName == sceneName) return info._sceneType;
    }
    return SceneType::None;
}

// A type that the table lacks gives an empty name.
std::string SceneControllManager::GetSceneName(SceneType type) {
    for (const auto& info : kSceneInfo) {
        if (info._sceneType == type) return std::string(info._sceneName);
    }
    return {};
}

AssetGroup SceneControllManager::GetAssetGroup(SceneType type) {
    switch (type) {
        case SceneType::Title: return AssetGroup::TitleScene;
        // Not `GameScene`: the sound manager counts on that group staying loaded.
        case SceneType::Ingame:
        case SceneType::Lobby: return AssetGroup::LobbyScene;
        case SceneType::Logo:
        case SceneType::Loading:
        case SceneType::Max: return AssetGroup::Lifetime;
        // None ends up here as well. A new scene type needs a case above, or leaving that scene
        // throws.
        default: throw std::logic_error(fmt::format("The asset group of scene type {} is not implemented", int(type)));
    }
}

// None has to be turned away first, because GetAssetGroup throws for it. Types mapped to Lifetime,
// such as Loading, release nothing.
void SceneControllManager::ReleaseAddressable(SceneType type) {
    if (type == SceneType::None) return;
    if (const AssetGroup group = GetAssetGroup(type); group != AssetGroup::Lifetime) {
        AddressableLoader::ReleaseGroup(group);
    }
}

void SceneControllManager::LoadScene(SceneType type, bool async, LoadSceneMode mode) {
    if (type == SceneType::None) return;
    if (async) {
        CommonUtility::StartTask(LoadSceneAsync(type, mode));
    } else {
        // Activation is allowed at once, and the scene being left hears no progress on this path.
        BeginLoad(type, mode).AllowActivation(true);
    }
}

// The target is stored before the load starts, so the loading scene can read it from
// NextSceneType. A target of None returns before anything changes, and the earlier target stays.
void SceneControllManager::LoadLoadingScene(SceneType loadingSceneType, SceneType nextSceneType, bool async,
                                            LoadSceneMode mode) {
    if (nextSceneType == SceneType::None) return;
    _nextSceneType = nextSceneType;
    LoadScene(loadingSceneType, async, mode);
}

// With Title current, loading Lobby makes Lobby current and Title previous. The types move as soon
// as the load is requested, before it is known to be valid.
SceneLoad SceneControllManager::BeginLoad(SceneType type, LoadSceneMode mode) {
    SetPrecvSceneType(std::exchange(_currentSceneType, type));
    return AddressableLoader::LoadScene(GetSceneName(type), mode);
}

Routine SceneControllManager::LoadSceneAsync(SceneType type, LoadSceneMode mode) {
    constexpr float kReadyProgress = 0.9f;
    const SceneLoad load = BeginLoad(type, mode);
    if (!load.IsValid()) co_return;
    while (true) {
        // Progress of 0.45 is passed on as it is, while 0.9 already allows activation and is
        // reported as 1.
        const bool ready = load.Progress() >= kReadyProgress;
        if (ready) load.AllowActivation(true);
        ProgressExcute(GetSceneName(_prevSceneType), ready ? 1.f : load.Progress());
        // Checked after the report, so even a load that finishes at once reports its progress one
        // time.
        if (load.IsDone()) co_return;
        co_await WaitSecond::Get(0.1f);
    }
}

// A scene is listed once, however often it is added.
void SceneControllManager::AddScene(Ref<SceneBase> scene) {
    if (std::count(_currentSceneList.begin(), _currentSceneList.end(), scene) == 0) _currentSceneList.push_back(scene);
}

void SceneControllManager::RemoveScene(Ref<SceneBase> scene) {
    std::erase(_currentSceneList, scene);
}

int SceneControllManager::GetSceneUseCount(SceneType type) const {
    const auto found = _sceneUseCount.find(type);
    return found == _sceneUseCount.end() ? 0 : found->second;
}

// One object can enter several lists, one for each interface it implements; a SceneBase enters all
// four.
void SceneControllManager::AddController(const std::string& sceneName, Ref<ISceneControllerBase> controller) {
    if (const auto loaded = controller.As<ISceneControllerLoaded>()) AddLoad(sceneName, loaded);
    if (const auto destroy = controller.As<ISceneControllerDestroy>()) AddDestroy(sceneName, destroy);
    if (const auto progress = controller.As<ISceneControllerProgress>()) AddProgress(sceneName, progress);
    if (const auto done = controller.As<ISceneControllerDone>()) AddDone(sceneName, done);
}

// The controller only decides which lists are touched; the entry itself is erased by name.
void SceneControllManager::RemoveController(const std::string& sceneName, Ref<ISceneControllerBase> controller) {
    if (controller.As<ISceneControllerLoaded>()) RemoveLoad(sceneName);
    if (controller.As<ISceneControllerDestroy>()) RemoveDestroy(sceneName);
    if (controller.As<ISceneControllerProgress>()) RemoveProgress(sceneName);
    if (controller.As<ISceneControllerDone>()) RemoveDone(sceneName);
}

// Unlike an assignment, emplace leaves an existing entry alone, so a name must be freed with
// RemoveLoad before another controller can take it. The other three lists work the same way.
void SceneControllManager::AddLoad(const std::string& name, Ref<ISceneControllerLoaded> controller) {
    _loadList.emplace(name, controller);
}

void SceneControllManager::AddDestroy(const std::string& name, Ref<ISceneControllerDestroy> controller) {
    _destroyList.emplace(name, controller);
}

void SceneControllManager::AddProgress(const std::string& name, Ref<ISceneControllerProgress> controller) {
    _progressList.emplace(name, controller);
}

void SceneControllManager::AddDone(const std::string& name, Ref<ISceneControllerDone> controller) {
    _doneList.emplace(name, controller);
}

void SceneControllManager::LoadExcute(const std::string& name) {
    if (const auto controller = Lookup(_loadList, name)) controller->SceneLoaded();
}

void SceneControllManager::DestroyExcute(const std::string& name) {
    if (const auto controller = Lookup(_destroyList, name)) controller->SceneDestroy();
}

void SceneControllManager::ProgressExcute(const std::string& name, float progress) {
    if (const auto controller = Lookup(_progressList, name)) controller->NextSceneProgress(progress);
}

void SceneControllManager::DoneExcute(const std::string& name) {
    if (const auto controller = Lookup(_doneList, name)) controller->SceneDone();
}

// False can mean that no controller holds the name, or that it has not finished loading.
bool SceneControllManager::GetLoadedDone(const std::string& name) const {
    const auto controller = Lookup(_loadList, name);
    return controller && controller->LoadedDone();
}

// The engine's name for the previous scene is ignored in favour of the type noted by BeginLoad.
// SceneDone runs first, while the old scene's assets are still held. From Title to Lobby, this
// releases the TitleScene group.
void SceneControllManager::SceneChanged(const std::string&, const std::string& current) {
    DoneExcute(current);
    ReleaseAddressable(_prevSceneType);
}

void SceneControllManager::SceneLoaded(const std::string& scene, LoadSceneMode) {
    LoadExcute(scene);
}

void SceneControllManager::SceneUnLoaded(const std::string& scene) {
    DestroyExcute(scene);
}

} // namespace KVRT
