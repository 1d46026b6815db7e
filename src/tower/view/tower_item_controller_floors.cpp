// New floors and their previews.
#include "core/app/game_manager.h"
#include "data/play_data/play_data_manager.h"
#include "data/queries/key_value_info_utility.h"
#include "data/queries/tower_queries.h"
#include "data/state/data_manager.h"
#include "engine/app/application.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "gamemode/sound/sound_manager.h"
#include "tower/model/tower_manager.h"
#include "tower/panel/tower_ui.h"
#include "tower/view/floor_complete_popup.h"
#include "tower/view/object_copy.h"
#include "tower/view/tower_item.h"
#include "tower/view/tower_item_controller.h"
#include "tower/view/tower_support_ui.h"
#include "ui/goods/goods_get_manager.h"
#include "ui/top_bar/common_top_ui_popup.h"
#include "ui/top_bar/currency_counters.h"
#include "ui/util/global_value_utility.h"
#include "ui/util/spine_utility.h"

namespace KVRT {
namespace {

using KVRTUtility::SpineUtility;

constexpr float kPreviewScaleSeconds = 0.1f;
const Color kSiteGrey{0.5f, 0.5f, 0.5f, 1};

void RandomIdle(Ref<SkeletonGraphic> site) {
    SpineUtility::RandomAnimation(site, {"Idle_1", "Idle_2"}, true);
}

Ref<TowerItem> FloorOf(Ref<Node> copy) {
    return copy ? copy->Get<TowerItem>() : nullptr;
}

} // namespace

// Each copy holds all its tower's pictures, so a preview makes only the copy it shows and lets go of the one it leaves:
// copies of every tower made as the picker opened held 15 % over the lobby's memory, and took a frame of 30 ms.
Routine TowerItemController::SetPreLoadTower(Action<> complete) {
    // Copies of an earlier preview go with it, so that they do not pile up out of sight.
    for (const auto& copy : std::exchange(_preTowerList, {})) {
        if (copy) copy->DestroyNow();
    }
    _preTower = {};
    _preSelectIndex = 0;
    co_await Wait::Frame();
    if (complete) complete();
}

Ref<Node> TowerItemController::MakePreviewCopy(int towerIndex) {
    const auto copyLayer = ObjectCopy::Instance();
    const Ref<Node> design = TowerManager::Instance().GetTowerObject(towerIndex);
    if (!design || !copyLayer || !copyLayer->_floorParent) return {};
    Node& copy = design->Clone(copyLayer->_floorParent);
    copy.SetScale(0.f);
    copy.SetActive(false);
    // A preview floor has no record; it only needs to know its tower.
    if (const auto floor = copy.Get<TowerItem>()) floor->SetTowerInfo(towerIndex, 0);
    _preTowerList.push_back(copy);
    return copy;
}

void TowerItemController::PreviewTower(int idx, FloorBgType bgType) {
    GameManager::Instance().StartTask(SetNextPreViewTower(idx, bgType));
}

Routine TowerItemController::SetNextPreViewTower(int idx, FloorBgType bgType) {
    if (!TowerInfoUtility::TowerInfoTableData().IsLoaded()) co_return;
    if (_preSelectIndex == idx && _preTower) {
        if (const auto floor = FloorOf(_preTower)) {
            if (floor->CurPreviewFloorBgType() != bgType) {
                Tween::Scale(_preTower, 1.f, kPreviewScaleSeconds);
                floor->SetPrivewTower(bgType);
            }
            _curTower = floor;
        }
        co_return;
    }
    if (const Ref<Node> left = _preTower) {
        std::erase(_preTowerList, left);
        Tween::Scale(left, 0.f, kPreviewScaleSeconds).OnComplete(Bind(this, [left](TowerItemController&) {
            if (left) left->Destroy();
            // The next tower takes about as much as this one frees, so the heap never looks freed enough to be given
            // back, and in a heap long in use the freed room lies between blocks still held.
            engine::Application::GiveBackFreeMemorySoon();
        }));
    }
    if (!_preTower && _contentsRect) _heightBeforeFloorPreview = _contentsRect->SizeDelta().y;
    // Copies are found by their tower, not by their place in the table.
    Ref<Node> copy;
    for (const auto& candidate : _preTowerList) {
        if (const auto floor = FloorOf(candidate); floor && floor->TowerIndex() == idx) copy = candidate;
    }
    if (!copy) copy = MakePreviewCopy(idx);
    const auto copyLayer = ObjectCopy::Instance();
    if (!copy || !copyLayer || !copyLayer->_floorParent) co_return;

    const int a = int(_floors.size());
    _preTower = copy;
    if (copyLayer->_towerContent && _contentsRect) {
        Node& layer = *copyLayer->_towerContent;
        layer.SetAnchors(_contentsRect->AnchorMin(), _contentsRect->AnchorMax());
        layer.SetPivot(_contentsRect->Pivot());
        layer.SetSizeDelta(_contentsRect->SizeDelta());
        layer.SetAnchoredPosition({_oriPos.x, PreviewContentY(a)});
    }
    copy->SetParent(copyLayer->_floorParent, Keep::Local);
    copy->SetLocalPosition(GetTowerPosition(a));
    copy->SetActive(true);
    Tween::Scale(copy, 1.f, kPreviewScaleSeconds);
    if (const auto floor = FloorOf(copy)) {
        floor->SetPrivewTower(bgType);
        if (_floorSiteTr) {
            _floorSiteTr->SetParent(copyLayer->_floorParent, Keep::Local);
            _floorSiteTr->SetLocalPosition(GetTowerPosition(a));
            _floorSiteTr->SetScale(1.f);
            _floorSiteTr->SetAsLastSibling();
            if (_floorSiteSpine) {
                SpineUtility::SetColor(_floorSiteSpine, kSiteGrey);
                RandomIdle(_floorSiteSpine);
            }
        }
        _curTower = floor;
        _preSelectIndex = idx;
    }
    SetContentSize(a, false, Bind(this, [bgType](TowerItemController& self) {
                       self.DisAppearTopUI();
                       if (self._curTower) self._curTower->SetPrivewTower(bgType);
                       if (const auto overlay = ObjectCopy::Instance()) overlay->CopyTower(self._preTower, {});
                   }));
}

void TowerItemController::EndPreviewTower() {
    if (!_preTower) return LowerContent();
    ReturnFromFloorPreview();
    // Each copy holds all its tower's pictures: kept hidden, every tower the picker showed would stay in memory.
    for (const auto& copy : std::exchange(_preTowerList, {})) {
        if (copy) copy->Destroy();
    }
    _preTower = {};
    _preSelectIndex = 0;
    ReturnFloorSite();
    // The floor being built stays the current one.
    const auto& tower = TowerManager::Instance();
    if (const auto floor = GetTowerItem(tower.CurTowerIndex, tower.CurFloorIndex)) _curTower = floor;
}

void TowerItemController::ReturnFloorSite() {
    if (!_floorSiteTr || !_floorParent) return;
    _floorSiteTr->SetParent(_floorParent, Keep::Local);
    _floorSiteTr->SetLocalPosition(GetTowerPosition(std::max(int(_floors.size()) - 1, 0)));
    _floorSiteTr->SetScale(1.f);
    _floorSiteTr->SetAsLastSibling();
    if (_floorSiteSpine) SpineUtility::SetColor(_floorSiteSpine, Color::White());
}

Routine TowerItemController::SetNextTower(int nextTowerIdx) {
    if (!TowerInfoUtility::TowerInfoTableData().IsLoaded()) co_return;
    ReturnFloorSite();
    // An object done or building on the floor below raises the view from there, as after the lobby's start.
    RestOnNewFloor(int(_floors.size()));
    if (const auto copy = ObjectCopy::Instance()) copy->DestroyGameObject();
    for (const auto& copy : std::exchange(_preTowerList, {})) {
        if (copy) copy->DestroyNow();
    }
    _preTower = {};
    _preSelectIndex = 0;
    _heightBeforeFloorPreview.reset();
    // The gold that the panel queued flies now; the panel rests once it has landed.
    if (const auto goods = GoodsGetManager::Instance()) {
        goods->StartGoodsUseAnimation(0, Bind(this, [](TowerItemController& self) {
                                          if (self._towerUI) self._towerUI->Init(false);
                                          if (const auto topBar = CommonTopUIPopup::Instance();
                                              topBar && topBar->_myGlod)
                                              topBar->_myGlod->StopGetAnimation();
                                      }));
    } else if (_towerUI) {
        _towerUI->Init(false);
    }

    TowerManager& tower = TowerManager::Instance();
    if (!tower.GetTowerObject(tower.CurTowerIndex) || !_floorParent) co_return;
    const auto floor = StackFloor(tower.CurTowerIndex, tower.CurFloorIndex, false);
    if (!floor) co_return;
    const int p = int(_floors.size()) - 1;
    Node& copy = floor->GetNode();

    if (_floorSiteTr && _floorSiteSpine) {
        _floorSiteTr->SetLocalPosition(GetTowerPosition(p));
        _floorSiteTr->SetScale(1.f);
        SpineUtility::SetColor(_floorSiteSpine, Color::White());
        _floorSiteTr->SetAsLastSibling();
        if (_towerSupportUI) _towerSupportUI->GetNode().SetAsLastSibling();
        if (_topGoldInfoGroup) _topGoldInfoGroup->SetActive(false);
        _floorSiteSpine->Reset();
        const Ref<Node> floorNode = copy;
        SpineUtility::SetAnimation(
            _floorSiteSpine, 0, "Open", false,
            {.complete = Bind(this, [nextTowerIdx](TowerItemController& self) { self.FloorOpened(nextTowerIdx); }),
             .spineEvent = [floorNode, floor](const SkeletonEvent& cue) {
                 if (cue.value != 1) return;
                 if (cue.name == "Open" && floorNode) {
                     floorNode->SetActive(true);
                     if (floor) floor->SetAnimation(true);
                 } else if (cue.name == "Sound") {
                     SoundManager::Instance().Play(FXSound::OpenFloor);
                 }
             }});
        GlobalValueUtility::MusicListScrollPosition = 1;
    } else {
        // Without a building site the floor simply stands, and its gift follows.
        copy.SetActive(true);
        floor->SetAnimation(true);
        FloorOpened(nextTowerIdx);
    }
    _curTower = floor;
}

void TowerItemController::FloorOpened(int nextTowerIdx) {
    if (_floorSiteSpine) RandomIdle(_floorSiteSpine);
    // Granted with the floor's price, and the gold's counter has shown the balance since the tap: the icons only land
    // on it. Counted again, they would first take it below anything the player had.
    const int bonus = KeyValueInfoUtility::GetValue<int>("FLOOR_OPEN_BONUS_GOLD");
    const auto goods = GoodsGetManager::Instance();
    if (goods) {
        const Vec3 from = _recipeGetObj ? _recipeGetObj->Position() : Vec3{};
        goods->SetGoodsGetAnimation(GoodsType::Gold, from, bonus, true, true, true, true);
        _isFloorGoldWaiting = true;
    }
    const Action<> fly = Bind(this, [](TowerItemController& self) {
        const auto flying = GoodsGetManager::Instance();
        if (!std::exchange(self._isFloorGoldWaiting, false) || !flying) return;
        flying->StartGoodsGetAnimation(0, Bind(self, [](TowerItemController& again) {
                                           if (again._topGoldInfoGroup) again._topGoldInfoGroup->SetActive(true);
                                       }));
    });
    if (_floorCompleteInstance) return _floorCompleteInstance->Open(nextTowerIdx, FloorPopType::Open, fly);
    fly();
}

Ref<TowerItem> TowerItemController::StackFloor(int towerIndex, int floorIndex, bool shown) {
    _floors.push_back({towerIndex, floorIndex});
    const int p = int(_floors.size()) - 1;
    const auto view = BuildFloor(p);
    if (view) view->GetNode().SetActive(shown);
    return view;
}

Ref<TowerItem> TowerItemController::BuildFloor(int position) {
    if (position < 0 || position >= std::ssize(_floors) || !_floorParent) return {};
    Floor& floor = _floors[position];
    if (floor.view) return floor.view;
    const Ref<Node> design = TowerManager::Instance().GetTowerObject(floor.tower);
    if (!design) return {};
    Node& copy = design->Clone(_floorParent);
    copy.SetLocalPosition(GetTowerPosition(position));
    copy.SetScale(1.f);
    // Drawn over the floor below it and under the one above, the building site and the bubbles.
    int sibling = 0;
    for (int below = position - 1; below >= 0; --below) {
        if (const Ref<Node> under = _floors[below].node) {
            sibling = under->SiblingIndex() + 1;
            break;
        }
    }
    copy.SetSiblingIndex(sibling);
    const auto view = copy.Get<TowerItem>();
    floor.node = copy;
    floor.view = view;
    if (!view) return {};
    view->SetTowerInfo(floor.tower, floor.floor);
    view->Initialized();
    if (_supportsStarted) {
        view->InitSupport();
        view->InitTowerAnimation();
        view->SetAnimation(false);
    }
    return view;
}

void TowerItemController::ReleaseFloor(int position) {
    Floor& floor = _floors[position];
    if (const auto view = std::exchange(floor.view, {})) {
        view->Release();
        if (_towerSupportUI) _towerSupportUI->ReleaseFloor(floor.floor);
    }
    if (const auto node = std::exchange(floor.node, {})) node->DestroyNow();
}

bool TowerItemController::KeepsView(int position) const {
    if (position == std::ssize(_floors) - 1 || std::ranges::find(_asked, position) != _asked.end()) return true;
    if (const auto copy = ObjectCopy::Instance(); copy && copy->IsShowing()) return true;
    const Floor& floor = _floors[position];
    if (floor.view && floor.view->IsLastCreateInteriorItem()) return true;
    return _towerSupportUI && _towerSupportUI->IsServing(floor.floor);
}

int TowerItemController::PositionOf(int toweridx, int flooridx) const {
    for (int p = 0; p < std::ssize(_floors); ++p) {
        if (_floors[p].tower == toweridx && _floors[p].floor == flooridx) return p;
    }
    return -1;
}

} // namespace KVRT
