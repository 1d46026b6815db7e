#include "tower/view/tower_item_controller.h"

#include "core/app/game_manager.h"
#include "core/scene/scene_controll_manager.h"
#include "data/save/off_line_data_manager.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "gamemode/sound/sound_manager.h"
#include "tower/view/tower_item.h"
#include "ui/distant_view/distant_view.h"
#include "ui/effects/appear_disappear_move_object.h"
#include "ui/top_bar/common_top_ui_popup.h"
#include "ui/widgets/common_scroll_rect.h"

namespace KVRT {
namespace {

constexpr float kRiseSeconds = 1;

} // namespace

void TowerItemController::OnCreate() {
    _instance = this;
}

void TowerItemController::OnEnable() {}

void TowerItemController::OnDestroy() {
    if (_instance.Get() == this) _instance = {};
}

Routine TowerItemController::LoadSAsyncTowerData(Action<> InitializedComplete, Action<> scrollComplete) {
    const bool isBackFromSong = GameManager::SceneCtr->PrevGeneralScene() == SceneType::Ingame;
    _mainRt->SetActive(isBackFromSong);
    co_await Wait::EndOfFrame();
    InitializedComplete();
    OffLineDataManager::Instance().SaveGameData();

    if (!isBackFromSong) {
        if (const auto view = DistantView::Instance()) {
            StartTask(view->StartAutoScroll(Bind(this, [](TowerItemController& self) { self._isIntroDone = true; })));
            co_await Wait::Until([this] { return _isIntroDone; });
        }
        _mainRt->SetActive(true);
        co_await Tween::MoveAnchored(_mainRt, {0, -_mainRt->Size().y}, {0, 0}, kRiseSeconds).Ease(Ease::OutCubic);
        SoundManager::Instance().Play(FXSound::BuildingSite);
    } else if (const auto view = DistantView::Instance()) {
        view->SetDefaultView();
    }
    AppearTopUI();
    if (scrollComplete) scrollComplete();
}

void TowerItemController::AppearTopUI() {
    for (const auto& group : {_topUIappear, _sideUIappear, _bottomSideUIappear}) {
        if (group) group->AppearAction();
    }
    if (const auto topBar = CommonTopUIPopup::Instance()) topBar->AppearTopUI(true);
}

void TowerItemController::DisAppearTopUI() {
    for (const auto& group : {_topUIappear, _sideUIappear, _bottomSideUIappear}) {
        if (group) group->DisAppearAction();
    }
}

// TODO(tower view): the floors, their scrolling and the commands below take the place of the scenery.
void TowerItemController::RefreshTowers() {}
void TowerItemController::ViewFloor(Vec2) {}
void TowerItemController::ScrollLimit(PointerEvent&) {}
void TowerItemController::SetContentSize(int, bool, Action<>) {}
void TowerItemController::StartScrollAction(int, Action<> complete) {
    complete();
}
void TowerItemController::SetAutoScroll(int, int, Action<> complete) {
    complete();
}
void TowerItemController::SetScreenShotScroll(bool) {}
void TowerItemController::ScrollRectEnable(bool) {}
void TowerItemController::TowerProgressUIAppear(bool) {}
void TowerItemController::StartLobbyCloudStream() {}
void TowerItemController::StopLobbyCloudStream() {}
void TowerItemController::Release() {}
Ref<TowerItem> TowerItemController::GetTowerItem(int, int, int& idxNum) const {
    idxNum = 0;
    return {};
}
Ref<TowerItem> TowerItemController::GetTowerItem(int toweridx, int flooridx) const {
    int position = 0;
    return GetTowerItem(toweridx, flooridx, position);
}
int TowerItemController::GetTowerIndex(int, int) const {
    return 0;
}
bool TowerItemController::IsWaitTower() const {
    return false;
}
bool TowerItemController::IsBatchCompleteTower(int, int) const {
    return false;
}
bool TowerItemController::IsLastCreateInteriorItem() const {
    return false;
}
std::shared_ptr<Sprite> TowerItemController::GetSprite(TowerInteriorState state) const {
    if (state == TowerInteriorState::WaitComplete) return _completeSprite;
    if (state == TowerInteriorState::Wait) return _waitSprite;
    return nullptr;
}
Vec2 TowerItemController::GetTowerPosition(int idx) const {
    return {0, _baseOffset * float(idx)};
}
Ref<TowerInteriorItem> TowerItemController::GetCreateItem(int) const {
    return {};
}
Ref<Node> TowerItemController::GetFloorSiteObject() const {
    return _floorSiteTr;
}
void TowerItemController::CreateFloorCompletePop() {}
void TowerItemController::OpenFloorCompletePop(int, int) {}
void TowerItemController::GetRecipe(CollectionType, Action<>) {}
void TowerItemController::CreateTowerInteriorItem(int, TowerInteriorType, Action<>) {}
void TowerItemController::ImmdiateTowerInteriorItem(int, int, int, TowerInteriorType, Action<>) {}
void TowerItemController::BatchCompleteTowerInteriorItem(int, int, int) {}
void TowerItemController::SwapTowerInteriorItem(int, int, int, TowerInteriorType, Action<>) {}
void TowerItemController::PreviewTowerInteriorItem(int, int, int, TowerInteriorType, TowerUIType) {}
void TowerItemController::SwapStartTowerInteriorItem(int, int, int, TowerInteriorType) {}
void TowerItemController::SwapReadyTowerInteriorItem(int, int, int, TowerInteriorType, TowerUIType) {}
void TowerItemController::SwapEndTowerInteriorItem(int, int) {}
void TowerItemController::SetTowerUI(int, int, int, TowerInteriorType, TowerUIType, bool, TowerInteriorType) {}
void TowerItemController::SetSwapSpecialObject(int, int, TowerInteriorType, bool) {}
void TowerItemController::SetTowerSupport(int, int) {}
std::vector<Ref<TowerInteriorItem>> TowerItemController::GetSupportList() const {
    return {};
}

} // namespace KVRT
