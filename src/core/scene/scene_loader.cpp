/*
 * Starts the load of a preset scene, directly or through a loading scene, and enables the ray-cast
 * image along with it.
 */
#include "core/scene/scene_loader.h"

#include "core/app/game_manager.h"
#include "core/scene/scene_controll_manager.h"
#include "engine/canvas/image.h"

namespace KVRT {

void SceneLoader::OnCreate() {
    _instance = this;
    if (_rayCastImage) _rayCastImage->SetEnabled(false);
}

void SceneLoader::SceneLoad() {
    // The exchange returns the old flag, so the first call goes on and a repeated one returns
    // here.
    if (std::exchange(_isSceneLoad, true)) return;
    if (_rayCastImage) _rayCastImage->SetEnabled(true);
    if (_useLoadScene) {
        GameManager::SceneCtr->LoadLoadingScene(_loadingSceneType, _loadsceneType, _useAsync, _loadSceneMode);
    } else {
        GameManager::SceneCtr->LoadScene(_loadsceneType, _useAsync, _loadSceneMode);
    }
}

} // namespace KVRT
