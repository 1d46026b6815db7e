#include "gamemode/scenes/in_game_scene.h"

#include "data/state/data_manager.h"
#include "gamemode/play/game_mode_manager.h"
#include "gamemode/scenes/play_preparation.h"
#include "lobby/tutorial/tutorial_manager.h"

namespace KVRT {

void InGameScene::OnStart() {
    SceneBase::OnStart();
    StartTask(Open());
}

Routine InGameScene::Open() {
    HideLobbyFurniture();
    co_await _gameMode->LoadGameData(DataManager::InGameInfo.SelectMusicIndex);
    // What the loading prepared is the scene's own now, or of no use.
    PlayPreparation::End();
    if (!_gameMode->IsLoaded()) co_return _gameMode->OnClickQuit();

    co_await FadeIn();
    // The start waits under the tutorial's layer, which grows in first and may point at it.
    const auto tutorial = TutorialManager::Instance();
    if (tutorial && tutorial->CheckTutorial(CheckType::InGameStart)) {
        co_await Wait::Until([] { return TutorialManager::AnyTutorialPlaying(); });
    }
    _gameMode->ShowTouchToPlay();
}

void InGameScene::OnAppPause(bool paused) {
    if (!paused) _gameMode->GuitarGamePause(true);
    SceneBase::OnAppPause(paused);
}

void InGameScene::OnClickUnPause() {
    _gameMode->GuitarGameUnPause();
}

} // namespace KVRT
