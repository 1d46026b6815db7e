/*
 * Declares the play scene, whose start runs a routine that loads the song's game data, fades in
 * and shows the touch-to-play prompt.
 */
#pragma once

#include "gamemode/scenes/play_scene_base.h"

namespace KVRT::GameMode {
class GameModeManager;
}

namespace KVRT {

class InGameScene : public PlaySceneBase {
public:
    InGameScene() : PlaySceneBase("InGame", SceneType::Ingame) {}

    // The pause screen's button.
    void OnClickUnPause();

    void OnStart() override;
    void OnAppPause(bool paused) override;

    Ref<GameModeManager> _gameMode;

private:
    Routine Open();

    WIRED(_gameMode)
};

} // namespace KVRT
