#include "gamemode/scenes/play_exit.h"

#include "core/scene/fade_in_out.h"
#include "core/scene/scene_loader.h"
#include "data/play_data/trade.h"
#include "data/state/data_manager.h"
#include "gamemode/scenes/play_preparation.h"
#include "ui/goods/goods_get_manager.h"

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
    // A song left before its start gives its price back. Its coins fly back to the count once the lobby is in, and
    // until then the count shows the gold before it.
    if (const int paid = std::exchange(DataManager::InGameInfo.PaidGold, 0);
        paid > 0 && Trade().Give(RewardType::Gold, paid).Make() == PlayDataResult::Success) {
        if (const auto goods = GoodsGetManager::Instance()) {
            goods->SetGoodsGetAnimation(GoodsType::Gold, Vec3(0), paid, false, true, false);
            DataManager::InGameInfo.RefundedGold = paid;
        }
    }
    DataManager::InGameInfo.ClearSkillData();
    // What the loading prepared for a song that is not played, so that the lobby holds none of it.
    PlayPreparation::End();
    FadeTo(SceneType::Lobby, false);
}

void PlayExit::ToNextSong() {
    FadeTo(SceneType::Ingame, true);
}

} // namespace KVRT
