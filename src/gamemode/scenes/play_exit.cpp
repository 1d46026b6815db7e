#include "gamemode/scenes/play_exit.h"

#include "core/scene/fade_in_out.h"
#include "core/scene/scene_loader.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"

namespace KVRT {
namespace {

void FadeTo(SceneType scene, bool throughLoading) {
    SceneLoader& loader = *SceneLoader::Instance();
    loader._loadsceneType = scene;
    loader._useLoadScene = throughLoading;
    loader._loadingSceneType = SceneType::Loading;
    FadeInOut::Instance()->FadeOut();
}

} // namespace

void PlayExit::ToLobby() {
    if (const int paid = std::exchange(DataManager::InGameInfo.PaidGold, 0)) {
        DataManager::PlayerInfo.AddGold(paid);
        OffLineDataManager::Instance().SaveGameData(false);
    }
    DataManager::InGameInfo.ClearSkillData();
    FadeTo(SceneType::Lobby, false);
}

void PlayExit::ToNextSong() {
    FadeTo(SceneType::Ingame, true);
}

} // namespace KVRT
