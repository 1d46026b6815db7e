#include "tower/view/tower_item_controller.h"

#include "core/app/game_manager.h"
#include "core/scene/scene_controll_manager.h"
#include "data/save/off_line_data_manager.h"
#include "gamemode/sound/sound_manager.h"
#include "ui/distant_view/distant_view.h"
#include "ui/effects/appear_disappear_move_object.h"
#include "ui/top_bar/common_top_ui_popup.h"

namespace KVRT {
namespace {

constexpr float kRiseSeconds = 1;

} // namespace

Routine TowerItemController::LoadSAsyncTowerData(Action<> InitializedComplete, Action<> scrollComplete) {
    const bool isBackFromSong = GameManager::SceneCtr->PrevGeneralScene() == SceneType::Ingame;
    _mainRt->SetActive(isBackFromSong);
    co_await Wait::EndOfFrame();
    InitializedComplete();
    OffLineDataManager::Instance().SaveGameData();

    if (!isBackFromSong) {
        co_await PlayIntro();
    } else if (const auto view = DistantView::Instance()) {
        view->SetDefaultView();
    }
    AppearTopUI();
    scrollComplete();
}

Routine TowerItemController::PlayIntro() {
    if (const auto view = DistantView::Instance()) {
        StartTask(view->StartAutoScroll(Bind(this, [](TowerItemController& self) { self._isFlightOver = true; })));
        co_await Wait::Until([this] { return _isFlightOver; });
    }
    _mainRt->SetActive(true);
    co_await Tween::MoveAnchored(_mainRt, {0, -_mainRt->Size().y}, {0, 0}, kRiseSeconds).Ease(Ease::OutCubic);
    SoundManager::Instance().Play(FXSound::BuildingSite);
}

void TowerItemController::AppearTopUI() {
    for (const auto& group : _uiGroups) group->AppearAction();
    if (const auto topBar = CommonTopUIPopup::Instance()) topBar->AppearTopUI(true);
}

} // namespace KVRT
