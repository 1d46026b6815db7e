#pragma once

#include "core/scene/scene_base.h"

namespace KVRT {

// What the loading scene and the play scene share: they have the screen to themselves, and ignore the back key.
class PlaySceneBase : public SceneBase {
public:
    using SceneBase::SceneBase;

    void EscapeInput() override {}

protected:
    static void HideLobbyFurniture();
    static Routine FadeIn();
};

} // namespace KVRT
