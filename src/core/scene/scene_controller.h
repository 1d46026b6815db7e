// What a scene component may implement to hear from the scene controller.
#pragma once

#include "core/namespaces.h"

namespace KVRT {

struct ISceneControllerBase {
    virtual ~ISceneControllerBase() = default;
};
struct ISceneControllerLoaded : virtual ISceneControllerBase {
    virtual bool LoadedDone() const = 0;
    virtual void SceneLoaded() = 0;
};
struct ISceneControllerDestroy : virtual ISceneControllerBase {
    virtual void SceneDestroy() = 0;
};
struct ISceneControllerProgress : virtual ISceneControllerBase {
    // Told to the scene that is being left.
    virtual void NextSceneProgress(float progress) = 0;
};
struct ISceneControllerDone : virtual ISceneControllerBase {
    // This scene has become the active one.
    virtual void SceneDone() = 0;
};

} // namespace KVRT
