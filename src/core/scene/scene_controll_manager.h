/*
 * Keeps three kinds of record about scenes: the types that each load moves along, the scene
 * components now alive, and the controllers filed by scene name with one map per interface. A
 * SceneBase enters itself through UseScene, AddController and AddScene when it is created, and
 * leaves the last two when destroyed. Engine events reach a controller by the name it registered,
 * so that has to be the engine's name for the scene.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/assets/asset_folder.h"
#include "core/scene/scene_controller.h"
#include "core/scene/scene_type.h"
#include "engine/scene/scenes.h"

namespace KVRT {

class SceneBase;

// Loads the scenes, remembers which came before, and releases a scene's assets once it is left.
// Reached as `GameManager::SceneCtr`.
class SceneControllManager : public Object {
public:
    SceneControllManager();

    // Changes when a load is requested, so during an asynchronous load it already names the scene
    // to come.
    SceneType CurrentScene() const { return _currentSceneType; }
    SceneType PrevScene() const { return _prevSceneType; }
    // The last scene before this one that was not the loading scene.
    SceneType PrevGeneralScene() const { return _prevGeneralSceneType; }
    void SetPrecvSceneType(SceneType type);
    // What the loading scene is to load.
    SceneType NextSceneType() const { return _nextSceneType; }
    // Only stores the target; LoadLoadingScene stores it too and then starts the load.
    void SetNextSceneType(SceneType type) { _nextSceneType = type; }
    // True for the loading scene as well, unlike the general type above, which leaves it out.
    bool IsGeneralScene() const { return _currentSceneType != SceneType::None; }

    // A name that is not in the scene table gives None.
    static SceneType GetSceneType(std::string_view sceneName);
    static std::string GetSceneName(SceneType type);
    // Throws for `None`.
    static AssetGroup GetAssetGroup(SceneType type);
    static void ReleaseAddressable(SceneType type);

    // Both do nothing when the target is `None`.
    void LoadScene(SceneType type, bool async, LoadSceneMode mode = LoadSceneMode::Single);
    void LoadLoadingScene(SceneType loadingSceneType, SceneType nextSceneType, bool async,
                          LoadSceneMode mode = LoadSceneMode::Single);

    void AddScene(Ref<SceneBase> scene);
    void RemoveScene(Ref<SceneBase> scene);
    // The first live scene component that is a `T`.
    template <class T>
    Ref<T> GetScene() const {
        // The list is in order of registration, so the oldest match wins.
        for (const auto& scene : _currentSceneList) {
            if (auto found = scene.template As<T>()) return found;
        }
        return {};
    }
    // Throws std::out_of_range when the index is past the end or negative, and returns empty when
    // the scene there is not a T.
    template <class T>
    Ref<T> GetScene(int index) const {
        return _currentSceneList.at(index).template As<T>();
    }

    // A type not seen before starts at 0, so its first use gives 1. Nothing counts it down again.
    void UseScene(SceneType type) { ++_sceneUseCount[type]; }
    int GetSceneUseCount(SceneType type) const;

    // The first registration under a name wins; a removal takes out whichever holds the name.
    void AddController(const std::string& sceneName, Ref<ISceneControllerBase> controller);
    void RemoveController(const std::string& sceneName, Ref<ISceneControllerBase> controller);
    void AddLoad(const std::string& name, Ref<ISceneControllerLoaded> controller);
    void AddDestroy(const std::string& name, Ref<ISceneControllerDestroy> controller);
    void AddProgress(const std::string& name, Ref<ISceneControllerProgress> controller);
    void AddDone(const std::string& name, Ref<ISceneControllerDone> controller);
    // Erasing a name that is not listed does nothing.
    void RemoveLoad(const std::string& name) { _loadList.erase(name); }
    void RemoveDestroy(const std::string& name) { _destroyList.erase(name); }
    void RemoveProgress(const std::string& name) { _progressList.erase(name); }
    void RemoveDone(const std::string& name) { _doneList.erase(name); }

    void LoadExcute(const std::string& name);
    void DestroyExcute(const std::string& name);
    void ProgressExcute(const std::string& name, float progress);
    void DoneExcute(const std::string& name);
    bool GetLoadedDone(const std::string& name) const;

private:
    SceneLoad BeginLoad(SceneType type, LoadSceneMode mode);
    Routine LoadSceneAsync(SceneType type, LoadSceneMode mode);

    void SceneChanged(const std::string& previous, const std::string& current);
    void SceneLoaded(const std::string& scene, LoadSceneMode mode);
    void SceneUnLoaded(const std::string& scene);

    std::map<std::string, Ref<ISceneControllerLoaded>> _loadList;
    std::map<std::string, Ref<ISceneControllerDestroy>> _destroyList;
    std::map<std::string, Ref<ISceneControllerProgress>> _progressList;
    std::map<std::string, Ref<ISceneControllerDone>> _doneList;
    // Differs from the previous type only when that is Loading. It stays None if the game starts
    // in the loading scene, until another scene is left.
    SceneType _prevGeneralSceneType = SceneType::None;
    SceneType _prevSceneType = SceneType::None;
    SceneType _currentSceneType = SceneType::None;
    // Loading the target does not clear this, so it keeps the last one set.
    SceneType _nextSceneType = SceneType::None;
    std::vector<Ref<SceneBase>> _currentSceneList;
    std::map<SceneType, int> _sceneUseCount;
};

} // namespace KVRT
