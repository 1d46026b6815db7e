#pragma once

#include "core/app/common_behaviour.h"
#include "core/scene/scene_type.h"
#include "engine/scene/scenes.h"

namespace engine {
class Image;
}

namespace KVRT {

// Holds where the scene goes next. To leave a scene, set the target here and call `FadeInOut::FadeOut`.
class SceneLoader : public CommonBehaviour {
public:
    // The open scene's; empty between scenes.
    static Ref<SceneLoader> Instance() { return _instance; }

    // Leaves for the target at once. Only the first call counts.
    void SceneLoad();
    bool IsSceneLoad() const { return _isSceneLoad; }

    void OnCreate() override;

    SceneType _loadsceneType = SceneType::None;
    bool _useAsync = false;
    LoadSceneMode _loadSceneMode = LoadSceneMode::Single;
    bool _useLoadScene = false; // by way of `_loadingSceneType`
    SceneType _loadingSceneType = SceneType::Loading;
    Ref<Image> _rayCastImage; // swallows touches during the load

private:
    static inline Ref<SceneLoader> _instance;

    bool _isSceneLoad = false;

    WIRED(_rayCastImage)
};

} // namespace KVRT
