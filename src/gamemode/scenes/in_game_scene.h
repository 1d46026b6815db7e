#pragma once

#include "core/scene/scene_base.h"

namespace KVRT::GameMode {
class GameModeManager;
}

namespace KVRT {

class InGameScene : public SceneBase {
public:
    InGameScene() : SceneBase("InGame", SceneType::Ingame) {}

    // The pause screen's button.
    void OnClickUnPause();
    // The play screen has a back button of its own.
    void EscapeInput() override {}

    void OnStart() override;
    void OnAppPause(bool paused) override;

    Ref<GameModeManager> _gameMode;

private:
    Routine Open();
};

} // namespace KVRT
