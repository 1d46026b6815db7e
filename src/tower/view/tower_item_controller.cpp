#include "tower/view/tower_item_controller.h"

#include <limits>

#include "core/app/game_manager.h"
#include "core/assets/addressable_loader.h"
#include "core/scene/popups.h"
#include "core/scene/scene_controll_manager.h"
#include "data/queries/tower_queries.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "gamemode/sound/sound_manager.h"
#include "lobby/scene/lobby_scene.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "tower/model/tower_manager.h"
#include "tower/panel/tower_ui.h"
#include "tower/view/badge_spacing.h"
#include "tower/view/floor_complete_popup.h"
#include "tower/view/tower_item.h"
#include "tower/view/tower_support_ui.h"
#include "ui/distant_view/distant_view.h"
#include "ui/effects/appear_disappear_move_object.h"
#include "ui/goods/goods_get_manager.h"
#include "ui/top_bar/common_top_ui_popup.h"
#include "ui/util/spine_utility.h"
#include "ui/widgets/common_scroll_rect.h"

namespace KVRT {
namespace {

using KVRTUtility::SpineUtility;

PlayerInfoData& player = DataManager::PlayerInfo;

constexpr float kViewOffset = 174, kPreviewOffset = 274, kIntroEnd = 450, kIntroStart = 600, kIntroRise = 200,
                kBelowScreen = 1280;
// How long a floor lifted above the sheet takes to come back down.
constexpr float kLowerSeconds = 0.25f;
constexpr int kTutorialFirstPhase = 1, kTutorialUiPhase = 12;

void RandomIdle(Ref<SkeletonGraphic> site) {
    SpineUtility::RandomAnimation(site, {"Idle_1", "Idle_2"}, true);
}

const Node& ScrollViewport(const ScrollRect& scroll) {
    return scroll.viewport ? *scroll.viewport : scroll.GetNode();
}

} // namespace

void TowerItemController::OnCreate() {
    _instance = this;
    AddPlayDataBaseCallback();
    if (_contentsRect) _oriPos = _contentsRect->AnchoredPosition();
    if (!_mainRt) _mainRt = GetNode();
    _floors.clear();
}

PlayDataCallbacks TowerItemController::DeclaredCallbacks() const {
    return {LOBBY::PLAY_GAME_USE_GOLD};
}

void TowerItemController::PlayDataResultCallback(PlayDataCode code, PlayDataResult result) {
    if (code == LOBBY::PLAY_GAME_USE_GOLD && result == PlayDataResult::Success) StopLobbyCloudStream();
}

void TowerItemController::OnEnable() {
    const Ref<Node> bubbleParent =
        _towerSupportUI ? (_towerSupportUI->_parent ? _towerSupportUI->_parent : _towerSupportUI->GetNode()) : nullptr;
    if (_towerSupportPrefab && bubbleParent && !_towerSupportItemPool) {
        _towerSupportItemPool = std::make_unique<SupportPool>();
        _towerSupportItemPool->InitializeCreateCount = _supportUICreateCount;
        _towerSupportItemPool->ExpandCreateCount = _extendCreateCount;
        _towerSupportItemPool->OnTake = [](Ref<TowerSupportItem> bubble) {
            bubble->GetNode().SetLocalPosition(Vec2{0, 0});
            bubble->GetNode().SetActive(false);
            bubble->Init();
        };
        _towerSupportItemPool->OnRelease = [](Ref<TowerSupportItem> bubble) {
            if (bubble) bubble->GetNode().SetActive(false);
        };
        _towerSupportItemPool->OnObjectDestroy = [](Ref<TowerSupportItem> bubble) {
            if (bubble) bubble->GetNode().Destroy();
        };
        _towerSupportItemPool->SetOnCreate([prefab = _towerSupportPrefab, bubbleParent] {
            auto& bubble = prefab->Instantiate<TowerSupportItem>(bubbleParent);
            bubble.GetNode().SetActive(false);
            bubble.Init();
            return Ref<TowerSupportItem>(bubble);
        });
    }
    auto makeIcons = [this](std::unique_ptr<IconPool>& pool, const std::shared_ptr<Template>& prefab, Ref<Node> parent,
                            int count) {
        if (!prefab || !parent || pool) return;
        pool = std::make_unique<IconPool>();
        pool->InitializeCreateCount = count;
        pool->ExpandCreateCount = _extendCreateCount;
        pool->OnTake = [](Ref<SkeletonGraphic> icon) {
            icon->GetNode().SetLocalPosition(Vec2{0, 0});
            icon->GetNode().SetActive(false);
        };
        pool->OnRelease = [parent](Ref<SkeletonGraphic> icon) {
            if (!icon) return;
            icon->GetNode().SetActive(false);
            icon->GetNode().SetParent(parent);
        };
        pool->OnObjectDestroy = [](Ref<SkeletonGraphic> icon) {
            if (icon) icon->GetNode().Destroy();
        };
        pool->SetOnCreate([prefab, parent] {
            Node& icon = prefab->Instantiate(parent);
            icon.SetActive(false);
            return icon.GetInChildren<SkeletonGraphic>(Search::All);
        });
    };
    makeIcons(_recipeIconItemPool, _recipeUIPrefab, _recipeParent, _recipeUICreateCount);
    makeIcons(_rewardIconItemPool, _rewardUIPrefab, _rewardParent, _rewardUICreateCount);
    if (!_cloudPrefabs.empty() && _cloudRect && !_cloudPool) {
        _cloudPool = std::make_unique<CloudPool>();
        _cloudPool->InitializeCreateCount = 20;
        _cloudPool->ExpandCreateCount = 5;
        _cloudPool->OnTake = [](Ref<Node> cloud) {
            cloud->SetLocalPosition(Vec2{0, 0});
            cloud->SetActive(false);
        };
        _cloudPool->OnRelease = [](Ref<Node> cloud) {
            if (!cloud) return;
            cloud->SetActive(false);
            cloud->SetLocalPosition(Vec2{0, 0});
        };
        _cloudPool->OnObjectDestroy = [](Ref<Node> cloud) {
            if (cloud) cloud->Destroy();
        };
        _cloudPool->SetOnCreate([prefabs = _cloudPrefabs, parent = _cloudRect] {
            Node& cloud = prefabs[Random::Range(0, int(prefabs.size()))]->Instantiate(parent);
            cloud.SetActive(false);
            return Ref<Node>(cloud);
        });
    }
}

void TowerItemController::OnDestroy() {
    RemovePlayDataBaseCallback();
    StopLobbyCloudStream();
    for (auto* pool : {_recipeIconItemPool.get(), _rewardIconItemPool.get()}) {
        if (pool) pool->Dispose();
    }
    if (_towerSupportItemPool) _towerSupportItemPool->Dispose();
    if (_cloudPool) _cloudPool->Dispose();
    // Gone before the new floor's gold flew: the counters show it without the flight.
    if (const auto goods = GoodsGetManager::Instance(); goods && std::exchange(_isFloorGoldWaiting, false)) {
        goods->DropGoodsGetAnimation();
    }
    if (_floorCompletePopObj) std::exchange(_floorCompletePopObj, {})->DestroyNow();
    _floorCompleteInstance = {};
    Release();
    if (_scrollRect) _scrollRect->_onDragAction.Remove(Bind(this, &TowerItemController::ScrollLimit));
    if (_scrollRect) _scrollRect->onValueChanged.Remove(Bind(this, &TowerItemController::ViewFloor));
    if (_instance.Get() == this) _instance = {};
}

Routine TowerItemController::LoadSAsyncTowerData(Action<> InitializedComplete, Action<> scrollComplete) {
    if (_scrollRect) _scrollRect->_onDragAction.Add(Bind(this, &TowerItemController::ScrollLimit));
    if (!TowerInfoUtility::TowerInfoTableData().IsLoaded()) co_return;

    const auto floors = player.TowerInfo.TowerInfoList();
    const int n = int(floors.size());
    if (_topGoldInfoGroup) _topGoldInfoGroup->SetActive(false);
    _mainRt->SetAnchoredPosition({0, -(_baseOffset * float(n) + kBelowScreen)});
    if (_contentsRect) _oriSize = _contentsRect->SizeDelta();

    TowerManager& tower = TowerManager::Instance();
    Release();
    _supportsStarted = false;
    // A scene without a place for floors shows its own scenery.
    for (const TowerInfo& floor : _floorParent ? floors : std::deque<TowerInfo>{}) {
        // A floor whose tower is unknown would leave a hole: it is skipped, and the rest stack on.
        if (!tower.HasTowerObject(floor.Index)) {
            Log::Warning("Tower view: floor {} of tower {} has no template, and is left out", floor.FloorIndex,
                         floor.Index);
            continue;
        }
        _floors.push_back({floor.Index, floor.FloorIndex});
    }
    // What the opening builds was begun before the lobby opened; the floors wait for it, so that no frame loads a
    // design whole.
    if (!tower.AreOpeningTowerObjectsReady()) {
        co_await Wait::Until([&tower] { return tower.AreOpeningTowerObjectsReady(); });
    }
    const int built = int(_floors.size());
    _landing = built - 1;
    for (int p = 0; p < built; ++p) {
        if (_floors[p].floor != tower.CurFloorIndex) continue;
        const auto view = BuildFloor(p);
        if (!view) continue;
        _curTower = view;
        player.SetTowerIndex(view->TowerIndex());
        tower.CurTowerIndex = view->TowerIndex();
        if (!TutorialManager::IsPhaseComplete(kTutorialFirstPhase)) {
            view->SetTutorialViewTower(TowerInteriorType::TypeA, TowerInteriorState::BatchComplete, false);
        }
    }
    // A build that runs on a lower floor goes on counting, and calls when it is done. A floor that is made may add
    // records of its own, so the floors are found before any is made.
    std::vector<int> building;
    for (const TowerInteriorInfo& slot : player.TowerInteriorInfo.TowerInteriorInfoList()) {
        if (slot.Order <= 0 || slot.SelectType == TowerInteriorType::Default) continue;
        if (slot.State != TowerInteriorState::Wait && slot.State != TowerInteriorState::WaitComplete) continue;
        building.push_back(PositionOf(slot.ParentIndex, slot.FloorIndex));
    }
    for (const int position : building) BuildFloor(position);
    // Only the floors around the view are made, before a frame draws any.
    ViewFloor({});
    if (_scrollRect) _scrollRect->onValueChanged.Add(Bind(this, &TowerItemController::ViewFloor));
    co_await Wait::EndOfFrame();

    InitializedComplete();
    OffLineDataManager::Instance().SaveGameData();
    if (_floorSiteTr) {
        _floorSiteTr->SetLocalPosition(GetTowerPosition(std::max(built - 1, 0)));
        _floorSiteTr->SetScale(1.f);
        _floorSiteTr->SetAsLastSibling();
        _floorSiteTr->SetActive(true);
    }
    if (_towerSupportUI) _towerSupportUI->GetNode().SetAsLastSibling();
    for (const auto& view : GetTowerList()) view->InitSupport();
    _supportsStarted = true;

    const bool isBackFromSong = GameManager::SceneCtr && GameManager::SceneCtr->PrevGeneralScene() == SceneType::Ingame;
    if (!isBackFromSong) {
        _isIntroDone = false;
        Action<> startScroll = Bind(this, [built, scrollComplete](TowerItemController& self) {
            self.StartScrollAction(built - 1, Bind(self, [scrollComplete](TowerItemController& again) {
                                       if (scrollComplete) scrollComplete();
                                       again._isIntroDone = true;
                                   }));
        });
        if (const auto sky = DistantView::Instance()) {
            StartTask(sky->StartAutoScroll(startScroll));
        } else {
            startScroll();
        }
        co_await Wait::Until([this] { return _isIntroDone; });
    } else {
        _isIntroDone = true;
        if (const auto sky = DistantView::Instance()) sky->SetDefaultView();
        _mainRt->SetAnchoredPosition({0, 0});
        if (_topGoldInfoGroup) _topGoldInfoGroup->SetActive(true);
        SetContentSize(built - 1, true);
        if (!_contentsRect) {
            AppearTopUI();
            if (const auto topBar = CommonTopUIPopup::Instance()) topBar->AppearTopUI(true);
        }
        for (const auto& view : GetTowerList()) view->SetAnimation(false);
        if (scrollComplete) scrollComplete();
    }
    StartLobbyCloudStream();
    CreateFloorCompletePop();
}

void TowerItemController::StartScrollAction(int idx, Action<> complete) {
    // Without floors to scroll through, the picture only rises, so that the lobby's start goes on.
    if (!_contentsRect) {
        Tween::MoveAnchored(_mainRt, {0, 0}, 1)
            .Ease(Ease::OutCubic)
            .OnComplete(Bind(this, [complete](TowerItemController& self) {
                SoundManager::Instance().Play(FXSound::BuildingSite);
                self.AppearTopUI();
                if (self._towerUI) self._towerUI->Init(false);
                if (const auto topBar = CommonTopUIPopup::Instance()) topBar->AppearTopUI(true);
                if (complete) complete();
            }));
        return;
    }
    const float x = _oriPos.x;
    _contentsRect->SetSizeDelta(_contentsRect->SizeDelta() + Vec2{0, _baseOffset * float(std::max(idx, 0))});
    _contentsRect->SetAnchoredPosition({x, -(_baseOffset * float(idx - 1) + kIntroStart)});
    _landing = -1;
    Tween::MoveAnchored(_mainRt, {0, 0}, 1)
        .Ease(Ease::OutCubic)
        .OnComplete(Bind(this, [idx, x, complete](TowerItemController& self) {
            for (const auto& view : self.GetTowerList()) view->InitTowerAnimation();
            if (!TutorialManager::IsPhaseComplete(kTutorialFirstPhase) && self._curTower) {
                self._curTower->SetTutorialViewTower(TowerInteriorType::TypeA, TowerInteriorState::BatchComplete,
                                                     false);
            }
            SoundManager::Instance().Play(FXSound::BuildingSite);
            if (self._floorSiteSpine) {
                SpineUtility::SetAnimation(
                    self._floorSiteSpine, 0, "Intro", false,
                    {.spineEvent = Bind(self, [](TowerItemController& view, const SkeletonEvent& cue) {
                         if (cue.name == "Gauge" && cue.value == 1 && view._topGoldInfoGroup) {
                             view._topGoldInfoGroup->SetActive(true);
                         }
                     })});
                RandomIdle(self._floorSiteSpine);
            }
            for (const auto& view : self.GetTowerList()) view->SetAnimation(true);
            Tween::MoveAnchored(self._contentsRect, {x, -(self._baseOffset * float(idx) + kIntroEnd)}, 0.75f)
                .OnComplete(Bind(self, [idx, x, complete](TowerItemController& again) {
                    // The controls come in with the end of the rise, when the lobby takes touches: buttons shown
                    // through the rise would not answer.
                    Tween::MoveAnchored(again._contentsRect,
                                        {x, -(again._baseOffset * float(idx) + kIntroEnd - kIntroRise)}, 1)
                        .OnComplete(Bind(again, [complete](TowerItemController& risen) {
                            risen.RestHere();
                            risen.AppearTopUI();
                            if (risen._towerUI) risen._towerUI->Init(false);
                            if (const auto topBar = CommonTopUIPopup::Instance()) topBar->AppearTopUI(true);
                            if (complete) complete();
                        }));
                }));
        }));
}

void TowerItemController::SetContentSize(int idx, bool isNew, Action<> complete) {
    if (!_contentsRect) return;
    const float x = _oriPos.x;
    _contentsRect->SetSizeDelta({_oriSize.x, _oriSize.y + _baseOffset * float(std::max(idx, 0))});
    if (isNew) {
        for (const auto& view : GetTowerList()) view->InitTowerAnimation();
        if (_floorSiteSpine) RandomIdle(_floorSiteSpine);
        _contentsRect->SetAnchoredPosition({x, -(_baseOffset * float(idx) + kViewOffset)});
        _landing = -1;
        _lifted = 0;
        RestHere();
        AppearTopUI();
        if (_towerUI) _towerUI->Init(false);
        if (const auto topBar = CommonTopUIPopup::Instance()) topBar->AppearTopUI(true);
        return;
    }
    LeaveRest();
    _lifted = SheetLift(kPreviewOffset);
    _toFloor.Kill();
    _toFloor = Tween::MoveAnchored(_contentsRect, {x, PreviewContentY(idx)}, 0.5f).OnComplete(complete);
}

// Back at rest, where the view may rise again for the words of a floor below the panel.
void TowerItemController::LowerContent() {
    _toFloor.Kill();
    const float lifted = std::exchange(_lifted, 0.f);
    if (!_contentsRect) return;
    if (lifted == 0) {
        if (!_restY) RestHere();
        return;
    }
    const Vec2 at = _contentsRect->AnchoredPosition();
    _toFloor = Tween::MoveAnchored(_contentsRect, {at.x, at.y - lifted}, kLowerSeconds)
                   .OnComplete(Bind(this, &TowerItemController::RestHere));
}

// To where the lobby rests on the floor being built, as at its start: the screen may have turned meanwhile.
void TowerItemController::ReturnFromFloorPreview() {
    const auto height = std::exchange(_heightBeforeFloorPreview, std::nullopt);
    if (!height || !_contentsRect) return LowerContent();
    _contentsRect->SetSizeDelta({_contentsRect->SizeDelta().x, *height});
    RestOnNewFloor(std::max(int(_floors.size()) - 1, 0));
}

float TowerItemController::PreviewContentY(int position) const {
    return -(_baseOffset * float(position) + kPreviewOffset) + SheetLift(kPreviewOffset);
}

// The sheet covers the same part of the screen however small the lobby draws the tower, so a lift is measured there.
float TowerItemController::SheetLift(float offset) const {
    const float scale = _mainRt ? _mainRt->Scale().y : 1.f;
    if (_sheetLift == 0 || scale >= 1 || scale <= 0 || !_floorParent) return _sheetLift;
    // The floor's foot above the bottom of the view, before the lift.
    const float resting = _floorParent->AnchoredPosition().y - offset;
    return (resting + _sheetLift) / scale - resting;
}

void TowerItemController::RefreshTowers() {
    if (_floorSiteSpine) RandomIdle(_floorSiteSpine);
    for (const auto& view : GetTowerList()) view->Refresh();
}

void TowerItemController::ViewFloor(Vec2) {
    if (!_contentsRect) return;
    const float y =
        _landing >= 0 ? _baseOffset * float(_landing) + kViewOffset : std::abs(_contentsRect->AnchoredPosition().y);
    // The lowest floor that shows at the foot of the view: one further down would hold a tower's atlas for nothing,
    // and is built as soon as its top comes into view.
    const int b = int((y - _maskOffset) / _baseOffset);
    const int floors = int(_floors.size());
    const Viewed now{std::max(b, 0), std::min(b + 2, floors - 1), floors,
                     _towerSupportUI ? _towerSupportUI->Shown().size() : 0};
    // The next floor the scroll brings, the way it goes: its tower's design is made over the frames before it comes.
    // One that would come within a frame or two of being asked for is built whole when it comes: making it ahead would
    // gain nothing.
    const float moved = y - std::exchange(_lastY, y);
    if (moved != 0 && _landing < 0 && _isIntroDone) {
        _restSeconds = 0;
        const float foot = y - _maskOffset - _baseOffset * float(b);
        const float toNext = moved < 0 ? foot : _baseOffset - foot;
        const int next = moved < 0 ? now.from - 1 : now.to + 1;
        // Faster than a design can be made ahead, the towers it meets keep theirs while the view runs, with only their
        // pictures' files: one that comes back needs its pictures again, which decode beside the frame that asks.
        if (std::abs(moved) * kPrepareFrames > _baseOffset) _isFling = true;
        _isMoving = true;
        const bool inTime = next == _ahead || toNext >= kLeadFrames * std::abs(moved);
        _ahead = next >= 0 && next < floors && inTime ? next : -1;
        // Its pictures are decoded only once the next frame brings it: a fling that slows down may never, and their
        // pixels would stand beside a design that it builds meanwhile.
        _next = next >= 0 && next < floors && toNext <= std::abs(moved) ? next : -1;
    }
    if (now == _viewed && _ahead == _aheadKept) return ExpectNext();
    const auto near = [&now](int p) { return p >= now.from && p <= now.to; };
    std::erase_if(_asked, near);
    // Floors that leave the view give their views back; those that have to keep them are hidden.
    for (int p = 0; p < floors; ++p) {
        if (!_floors[p].node || near(p)) continue;
        if (!KeepsView(p)) {
            ReleaseFloor(p);
            continue;
        }
        _floors[p].node->SetActive(false);
        if (_floors[p].view) _floors[p].view->SetActiveIcon(false);
    }
    for (int p = now.from; p <= now.to; ++p) {
        const auto view = BuildFloor(p);
        if (_floors[p].node) _floors[p].node->SetActive(true);
        if (view) view->SetActiveIcon(true);
    }
    _viewed = now;
    KeepTowers();
    ExpectNext();
}

void TowerItemController::ExpectNext() {
    const bool expects = _isFling && _next >= 0 && _next < std::ssize(_floors) && !_floors[_next].node;
    TowerManager::Instance().ExpectTowerObject(expects ? _floors[_next].tower : 0);
}

// A tower none of whose floors is in being any more gives its pictures back, unless the scroll is about to bring one:
// a drag through a tall tower would else keep every tower's atlas.
void TowerItemController::KeepTowers() {
    std::vector<int> kept;
    for (const Floor& floor : _floors) {
        if (floor.node) kept.push_back(floor.tower);
    }
    TowerManager& tower = TowerManager::Instance();
    _aheadKept = _ahead >= 0 && _ahead < std::ssize(_floors) ? _ahead : -1;
    const int ahead = _aheadKept >= 0 ? _floors[_aheadKept].tower : 0;
    if (ahead != 0) kept.push_back(ahead);
    // Slower than a fling, a finger that turns back brings back the floor it has just left, or the one whose design it
    // made ahead: made again, a design sends its tower's atlas to the device within one frame. Until the view rests,
    // those designs stay.
    if (_isMoving && !_isFling) {
        if (ahead != 0 && !tower.HoldsPicturesOf(ahead)) _madeAhead = ahead;
        if (_madeAhead != 0) kept.push_back(_madeAhead);
        for (const int p : {_viewed.from - 1, _viewed.to + 1}) {
            if (p >= 0 && p < std::ssize(_floors)) kept.push_back(_floors[p].tower);
        }
    }
    tower.KeepTowerObjectsOf(kept, _isFling);
    tower.PrepareTowerObject(ahead);
}

int TowerItemController::FloorInView() const {
    // Floor p's foot stands at firstFoot + p * _baseOffset above the bottom of the view. A view risen for a label
    // still rests on the floor it rose from.
    const float view = ScrollViewport(*_scrollRect).Size().y;
    const float firstFoot = _restY.value_or(_contentsRect->AnchoredPosition().y) + _floorParent->AnchoredPosition().y;
    const int floor = int(std::lround(((view - _baseOffset) / 2 - firstFoot) / _baseOffset));
    return std::clamp(floor, 0, std::max(int(_floors.size()) - 1, 0));
}

// A window that changes size keeps its floor in view and shows it where a start at the new size would: a taller view
// has pushed the content into range, and that place is no floor's own.
void TowerItemController::OnLateFrame() {
    // A view at rest lets the design it made ahead go: what it holds is what it shows.
    if ((_ahead >= 0 || _isFling || _isMoving) && (_restSeconds += Time::UnscaledDelta()) > kRestSeconds &&
        !(_scrollRect && _scrollRect->IsDragging())) {
        _ahead = -1;
        _isFling = _isMoving = false;
        _madeAhead = 0;
        KeepTowers();
        ExpectNext();
    }
    if (!_contentsRect || !_floorParent || !_scrollRect || !_isIntroDone) return;
    KeepTopUIClear();
    const float height = ScrollViewport(*_scrollRect).Size().y;
    if (height == _viewHeight) {
        _floorInView = FloorInView();
        RiseForWaitingLabels();
        return;
    }
    const bool isResize = _viewHeight > 0;
    _viewHeight = height;
    if (!isResize || _lifted != 0 || _scrollRect->IsDragging()) return;
    _scrollRect->StopMovement();
    _contentsRect->SetAnchoredPosition({_oriPos.x, -(_baseOffset * float(_floorInView) + kIntroEnd - kIntroRise)});
    RestHere();
}

void TowerItemController::RestOnNewFloor(int position) {
    _toFloor.Kill();
    _lifted = 0;
    if (!_contentsRect) return;
    LeaveRest();
    const float y = -(_baseOffset * float(position) + kIntroEnd - kIntroRise);
    _toFloor = Tween::MoveAnchored(_contentsRect, {_oriPos.x, y}, kLowerSeconds)
                   .OnComplete(Bind(this, &TowerItemController::RestHere));
}

void TowerItemController::RestHere() {
    _rise.Kill();
    _restY = _risenTo = _seenY = _contentsRect ? _contentsRect->AnchoredPosition().y : 0;
}

void TowerItemController::LeaveRest() {
    _rise.Kill();
    _restY.reset();
}

// At rest the floor below the one being built lies mostly behind the panel: an object there that is done would wait
// unseen for its tap. The view rises by what its words need, no further than keeps the floor being built, with its
// objects and words, below the top bar.
void TowerItemController::RiseForWaitingLabels() {
    constexpr float kSeconds = 0.3f;
    if (!_restY || _lifted != 0 || _scrollRect->IsDragging() || !_toFloor.IsDone()) return;
    // A lesson points at what it shows where it stands.
    if (TutorialManager::AnyTutorialPlaying()) return;
    const auto panel = TowerUI::Instance();
    if (!panel || !panel->_progressUI || !panel->_progressUI->IsAppear() || panel->_progressUI->IsAction()) return;
    const Ref<Node> units = _contentsRect->Parent();
    if (!units) return;
    std::optional<float> need;
    for (const Floor& floor : _floors) {
        if (!floor.node) continue;
        const auto spacing = floor.node->Get<BadgeSpacing>();
        const auto shortBy = spacing ? spacing->ShortOfSight() : std::nullopt;
        if (!shortBy) continue;
        const float by =
            units->ToLocal(floor.node->ToWorld({0, *shortBy})).y - units->ToLocal(floor.node->ToWorld({})).y;
        need = std::max(need.value_or(by), by);
    }
    const float now = _contentsRect->AnchoredPosition().y;
    // The scroll's own bounds may move a view at rest, and anything else that moves it has put it where it wants it
    // to rest. A view that has risen and is moved goes where it is put.
    if (const float moved = now - std::exchange(_seenY, now); _rise.IsDone() && std::abs(moved) >= 0.01f) {
        if (std::abs(_risenTo - *_restY) >= 1) return LeaveRest();
        *_restY += moved;
        _risenTo = *_restY;
    }
    // Nor so far that the tower meets the gold bonus hanging over it, or that the floor being built takes any of its
    // objects or words behind the top bar.
    const auto upTo = [&](float room) {
        return std::max(now - *_restY + (units->ToLocal({0, room}).y - units->ToLocal({0, 0}).y), 0.f);
    };
    float most = _baseOffset;
    if (const float room = RoomUnderTopUI(); room < std::numeric_limits<float>::max() && !_isTopUIHeld) {
        most = std::min(most, upTo(room));
    }
    if (const auto room = CurrentFloorUnderTopBar()) most = std::min(most, upTo(*room));
    const float rise = need ? std::clamp(now - *_restY + *need, 0.f, most) : 0;
    const float to = *_restY + rise;
    if (std::abs(to - _risenTo) < 1 && (!_rise.IsDone() || std::abs(to - now) < 1)) return;
    _risenTo = to;
    _rise.Kill();
    _scrollRect->StopMovement();
    _rise = Tween::MoveAnchored(_contentsRect, {_oriPos.x, to}, kSeconds).Ease(Ease::OutCubic);
}

// Between the foot of the top bar and the top of the current floor's room, where its objects and words stand, in the
// world's units; none while either is away.
std::optional<float> TowerItemController::CurrentFloorUnderTopBar() const {
    const auto topBar = CommonTopUIPopup::Instance();
    if (!topBar || !topBar->_appearObject || !topBar->_appearObject->IsAppear() || !_curTower) return {};
    const Node& floor = _curTower->GetNode();
    const auto spacing = floor.IsActive() ? floor.Get<BadgeSpacing>() : nullptr;
    if (!spacing) return {};
    const Node& bar = topBar->_appearObject->GetNode();
    if (!bar.IsActive()) return {};
    float foot = bar.WorldRect().Min().y;
    for (const Node& part : bar.Children()) {
        if (part.IsActive()) foot = std::min(foot, part.WorldRect().Min().y);
    }
    return foot - spacing->RoomInWorld().Max().y;
}

void TowerItemController::ScrollLimit(PointerEvent&) {
    LeaveRest();
    if (_contentsRect && _contentsRect->AnchoredPosition().y > 0) _contentsRect->SetAnchoredPosition({0, 0});
}

void TowerItemController::SetAutoScroll(int idx, int flooridx, Action<> complete) {
    if (!_contentsRect) return;
    const int p = GetTowerIndex(idx, flooridx);
    LeaveRest();
    Tween::MoveAnchored(_contentsRect, {_oriPos.x, -(_baseOffset * float(p) + kViewOffset)}, 0.1f)
        .Delay(0.2f)
        .OnComplete(complete);
}

void TowerItemController::SetScreenShotScroll(bool isShot) {
    if (!_contentsRect) return;
    LeaveRest();
    if (isShot) {
        _oriPos = _contentsRect->AnchoredPosition();
        _contentsRect->SetAnchoredPosition({0, 0});
    } else {
        _contentsRect->SetAnchoredPosition(_oriPos);
    }
}

void TowerItemController::ScrollRectEnable(bool isEnable) {
    if (_scrollRect) _scrollRect->SetEnabled(isEnable);
}

void TowerItemController::AppearTopUI() {
    _isTopUIHeld = false;
    for (const auto& group : {_topUIappear, _sideUIappear, _rightSideUIappear, _bottomSideUIappear}) {
        if (group && (group != _topUIappear || !TopUIMeetsTower())) group->AppearAction();
    }
}

void TowerItemController::DisAppearTopUI() {
    const auto tutorial = TutorialManager::Instance();
    if (tutorial && tutorial->IsTutorialPlay() && tutorial->GetCurPhase() != kTutorialUiPhase) return;
    _isTopUIHeld = true;
    for (const auto& group : {_topUIappear, _sideUIappear, _rightSideUIappear, _bottomSideUIappear}) {
        if (group) group->DisAppearAction();
    }
}

bool TowerItemController::TopUIMeetsTower() const {
    return RoomUnderTopUI() < 0;
}

// Between the lowest of what the band holds and the top of the tower under it, in the world's units.
float TowerItemController::RoomUnderTopUI() const {
    constexpr float kNone = std::numeric_limits<float>::max();
    if (!_topUIappear) return kNone;
    const Node& band = _topUIappear->GetNode();
    const Ref<Node> parent = band.Parent();
    if (!parent) return kNone;
    // The band fills its parent where it rests: what it holds is asked about there, wherever it has slid to.
    const Vec2 slid = band.WorldRect().Min() - parent->WorldRect().Min();
    std::vector<Rect> held;
    for (const Node& child : band.Children()) {
        if (!child.IsActive()) continue;
        const Rect rect = child.WorldRect();
        held.push_back({rect.x - slid.x, rect.y - slid.y, rect.width, rect.height});
    }
    std::vector<Rect> tower;
    for (const Floor& floor : _floors) {
        if (floor.view && floor.view->GetNode().IsActive()) tower.push_back(floor.view->GetNode().WorldRect());
    }
    if (_floorSiteTr && _floorSiteTr->IsActive() && _floorSiteSpine) {
        tower.push_back(_floorSiteTr->WorldTransform().Bounds(_floorSiteSpine->MeshBounds()));
    }
    float room = kNone;
    for (const Rect& mine : held) {
        for (const Rect& theirs : tower) {
            if (mine.Max().x <= theirs.Min().x || mine.Min().x >= theirs.Max().x) continue;
            room = std::min(room, mine.Overlaps(theirs) ? -1.f : mine.Min().y - theirs.Max().y);
        }
    }
    return room;
}

void TowerItemController::KeepTopUIClear() {
    if (!_topUIappear || _topUIappear->IsAction()) return;
    // A lesson keeps the lobby's groups where it put them.
    const auto tutorial = TutorialManager::Instance();
    if (tutorial && tutorial->IsTutorialPlay()) return;
    const bool clear = !TopUIMeetsTower();
    if (clear && !_isTopUIHeld && !_topUIappear->IsAppear()) _topUIappear->AppearAction();
    if (!clear && _topUIappear->IsAppear()) _topUIappear->DisAppearAction();
}

void TowerItemController::TowerProgressUIAppear(bool isAppear) {
    if (_towerUI) _towerUI->SetProgressUI(isAppear);
}

void TowerItemController::StartLobbyCloudStream() {
    StopLobbyCloudStream();
    _lobbyCloudProcess = StartTask(CloudStream());
}

void TowerItemController::StopLobbyCloudStream() {
    for (const auto& cloud : std::exchange(_useCloudList, {})) cloud.Release();
    _lobbyCloudProcess.Stop();
}

Routine TowerItemController::CloudStream() {
    co_await Wait::Frame();
    if (!_cloudPool || _lobbyStartTrs.empty() || _lobbyCloudEndTrs.size() < _lobbyStartTrs.size()) co_return;
    for (int k = 0; k < _maxCount; ++k) {
        const CloudPool::Wrapper handle = _cloudPool->Take();
        _useCloudList.push_back(handle);
        const Ref<Node> cloud = handle.Value();
        // The last path is never drawn.
        const int path = Random::Range(0, std::max(int(_lobbyStartTrs.size()) - 1, 1));
        const Vec2 start = Vec2(_lobbyStartTrs[path]->LocalPosition());
        const Vec2 end = Vec2(_lobbyCloudEndTrs[path]->LocalPosition());
        const Vec2 control = (start + end) / 2.f;
        cloud->SetLocalPosition(start);
        cloud->SetActive(true);
        const float crossing = Random::Range(5.f, 6.f);
        Tween::Value(0, 1, crossing + _lobbyCloudDuration,
                     Bind(cloud,
                          [start, control, end](Node& node, float t) {
                              const float u = 1 - t;
                              node.SetLocalPosition(u * u * start + 2 * u * t * control + t * t * end);
                          }))
            .Ease(Ease::OutQuad)
            .Loops(-1);
        co_await Wait::Seconds(crossing);
    }
}

void TowerItemController::Release() {
    for (int p = 0; p < std::ssize(_floors); ++p) ReleaseFloor(p);
    _floors.clear();
    _asked.clear();
    _viewed = {};
    _curTower = {};
    if (_recipeGetObj) _recipeGetObj->SetActive(false);
}

std::vector<Ref<TowerItem>> TowerItemController::GetTowerList() const {
    std::vector<Ref<TowerItem>> views;
    for (const Floor& floor : _floors) {
        if (floor.view) views.push_back(floor.view);
    }
    return views;
}

Ref<TowerItem> TowerItemController::GetTowerItem(int toweridx, int flooridx, int& idxNum) {
    const int p = PositionOf(toweridx, flooridx);
    idxNum = std::max(p, 0);
    if (p < 0) return {};
    if (_floors[p].view) return _floors[p].view;
    const auto view = BuildFloor(p);
    if (!view) return {};
    // Made away from the view, it stays hidden until it comes into it.
    if (p < _viewed.from || p > _viewed.to) {
        view->GetNode().SetActive(false);
        view->SetActiveIcon(false);
        _asked.push_back(p);
    }
    return view;
}

Ref<TowerItem> TowerItemController::GetTowerItem(int toweridx, int flooridx) {
    int position = 0;
    return GetTowerItem(toweridx, flooridx, position);
}

Ref<TowerItem> TowerItemController::BuiltTowerItem(int toweridx, int flooridx) const {
    const int p = PositionOf(toweridx, flooridx);
    return p < 0 ? Ref<TowerItem>{} : _floors[p].view;
}

int TowerItemController::GetTowerIndex(int toweridx, int floorIdx) const {
    return std::max(PositionOf(toweridx, floorIdx), 0);
}

bool TowerItemController::IsWaitTower() const {
    return _curTower && _curTower->IsWaitTower();
}

bool TowerItemController::IsBatchCompleteTower(int toweridx, int flooridx) const {
    if (const auto view = BuiltTowerItem(toweridx, flooridx)) return view->IsBatchCompleteTower();
    return PositionOf(toweridx, flooridx) >= 0 && TowerManager::Instance().IsBatchCompleteFloor(toweridx, flooridx);
}

bool TowerItemController::IsLastCreateInteriorItem() const {
    return _curTower && _curTower->IsLastCreateInteriorItem();
}

std::shared_ptr<Sprite> TowerItemController::GetSprite(TowerInteriorState state) const {
    if (state == TowerInteriorState::WaitComplete) return _completeSprite;
    if (state == TowerInteriorState::Wait) return _waitSprite;
    return nullptr;
}

Vec2 TowerItemController::GetTowerPosition(int idx) const {
    return {0, _baseOffset * float(idx)};
}

Ref<TowerInteriorItem> TowerItemController::GetCreateItem(int idx) const {
    return _curTower ? _curTower->GetOrderItem(idx) : nullptr;
}

Ref<Node> TowerItemController::GetFloorSiteObject() const {
    return _floorSiteTr;
}

// Under the lobby's popup layer; a game without its layout has no floor popup.
void TowerItemController::CreateFloorCompletePop() {
    if (_floorCompleteInstance) return;
    _floorCompleteInstance = Popups::Get<FloorCompletePopup>();
    if (_floorCompleteInstance) _floorCompletePopObj = _floorCompleteInstance->GetNode();
}

void TowerItemController::OpenFloorCompletePop(int toweridx, int floorIdx) {
    const auto view = GetTowerItem(toweridx, floorIdx);
    if (_floorCompleteInstance && view) {
        _floorCompleteInstance->Open(toweridx, FloorPopType::Complete, Bind(this, [view](TowerItemController&) {
                                         if (view) view->SetThemaSpine();
                                         if (player.FloorLevel == 1) {
                                             if (const auto tutorial = TutorialManager::Instance()) {
                                                 tutorial->CheckTutorial(CheckType::Lobby);
                                             }
                                         } else if (const auto lobby = LobbyScene::Current()) {
                                             lobby->OpenShopInducePopup(ShopPopUpType::TypeA, false);
                                         }
                                     }));
        for (const auto& slot : view->GetTowerInteriorItems()) {
            const auto* styles = slot->InteriorGroup();
            if (!styles || styles->size() < 3) continue;
            for (const int style : *styles) {
                const auto* etc = TowerInteriorEtcInfoUtility::GetInteriorEtcDataByIndex(style);
                if (!etc || etc->TowerInteriarType < int(TowerInteriorType::SpecialTypeA)) continue;
                if (!player.SpecialTowerInteriorInfo.GetOrAddSpecialTowerinteriorInfo(style).IsComplete) {
                    player.SpecialTowerInteriorInfo.SetSpecialTowerinteriorNew(style, true);
                }
            }
        }
    }
    player.SetShareRewardCount(0);
    if (const auto lobby = LobbyScene::Current()) {
        lobby->CheckShareNotice();
        lobby->SetCollectionNotice();
    }
}

void TowerItemController::GetRecipe(CollectionType type, Action<> complete) {
    if (!_recipeGetObj || !_recipeGetSpine) return;
    const char* skin = type == CollectionType::Thema ? "Theme" : type == CollectionType::NoteSkin ? "Tile" : "";
    const GoodsType icon = type == CollectionType::Thema ? GoodsType::RecipeThema : GoodsType::RecipeNoteSkin;
    _recipeGetObj->SetActive(true);
    _recipeGetSpine->SetData(AddressableLoader::Load<SkeletonData>("SpineLobby/Spine_Img_RecipeGet",
                                                                   AssetFolder::SpineThema, AssetGroup::LobbyScene));
    _recipeGetSpine->Reset();
    if (_recipeGetSpine->Data() && _recipeGetSpine->Data()->FindSkin(skin))
        SpineUtility::SetAnimationSkin(_recipeGetSpine, skin);
    SpineUtility::SetAnimation(
        _recipeGetSpine, 0, "Intro", false,
        {.complete = Bind(this,
                          [icon, complete](TowerItemController& self) {
                              const auto topBar = CommonTopUIPopup::Instance();
                              if (!TutorialManager::IsPhaseComplete(14) && topBar) topBar->SetBlockImg(true);
                              Action<> arrived = Bind(self, [complete](TowerItemController& again) {
                                  if (const auto lobby = LobbyScene::Current()) lobby->SetCollectionNotice();
                                  if (complete) complete();
                                  again._recipeGetObj->SetActive(false);
                                  if (const auto bar = CommonTopUIPopup::Instance()) bar->SetBlockImg(false);
                                  again._recipeGetSpine->SetData(nullptr);
                              });
                              const auto goods = GoodsGetManager::Instance();
                              if (!goods) return arrived();
                              goods->SetGoodsGetAnimation(icon, self._recipeGetObj->Position(), 1, false, true, false);
                              goods->StartGoodsGetAnimation(0, arrived);
                          }),
         .spineEvent = [](const SkeletonEvent& cue) {
             if (cue.name == "Sound" && cue.value == 1) SoundManager::Instance().Play(FXSound::GetRecipe);
         }});
}

// A floor without a view starts its visitors' cycle when it has one again.
void TowerItemController::SetTowerSupport(int towerIdx, int floorIdx) {
    if (const auto view = BuiltTowerItem(towerIdx, floorIdx)) view->SetSupportTime();
}

std::vector<Ref<TowerInteriorItem>> TowerItemController::GetSupportList() const {
    std::vector<Ref<TowerInteriorItem>> all;
    for (const auto& view : GetTowerList()) {
        const auto slots = view->GetSupportItems();
        all.insert(all.end(), slots.begin(), slots.end());
    }
    return all;
}

} // namespace KVRT
