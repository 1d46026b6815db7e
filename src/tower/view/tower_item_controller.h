#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/app/common_behaviour.h"
#include "core/pool/object_pool.h"
#include "data/play_data/play_data_callback.h"
#include "data/state/tower_info_data.h"
#include "data/state/tower_interior_info_data.h"
#include "data/tables/tower_types.h"
#include "engine/canvas/pointer_event.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "tower/view/tower_ui_type.h"

namespace engine {
class SkeletonGraphic;
class Sprite;
class Template;
} // namespace engine

namespace KVRT {

class AppearDisappearMoveObject;
class FloorCompletePopup;
class TowerInteriorItem;
class TowerItem;
class TowerSupportItem;
class TowerSupportUI;
class TowerUI;
namespace UI {
class CommonScrollRect;
}

// The lobby's picture of the tower: the saved floors stacked from the bottom at a fixed pitch, with the building site
// on top, the visitors' bubbles and the clouds. Only the floors near the view have a view of their own; one is made as
// it comes near and given back as it leaves, so that a tall tower costs no more than a short one. Everything else names
// a floor by tower and floor index and a slot by its order, and the view passes the command on.
class TowerItemController : public CommonBehaviour, public IPlayDataCallbackBase {
public:
    // Empty outside the lobby.
    static Ref<TowerItemController> Instance() { return _instance; }

    Ref<TowerUI> Tower() const { return _towerUI; }
    Ref<TowerItem> CurTower() const { return _curTower; }
    Ref<TowerSupportUI> TowerSuportUI() const { return _towerSupportUI; }
    using SupportPool = ObjectPool<Ref<TowerSupportItem>>;
    using IconPool = ObjectPool<Ref<SkeletonGraphic>>;
    using CloudPool = ObjectPool<Ref<Node>>;

    // Null while the view is hidden.
    SupportPool* TowerSupportItemPool() const { return _towerSupportItemPool.get(); }
    IconPool* RecipeIconItemPool() const { return _recipeIconItemPool.get(); }
    IconPool* RewardIconItemPool() const { return _rewardIconItemPool.get(); }
    Ref<Node> ContentRect() const { return _contentsRect; }
    float DestoryDuration() const { return _objectDestoryDuration; }

    // Builds the floors from the saved ones and plays the intro; ends once it has. Neither callback runs without the
    // tower table.
    Routine LoadSAsyncTowerData(Action<> InitializedComplete, Action<> scrollComplete);
    void RefreshTowers();
    void ViewFloor(Vec2 scrollPosition = {});
    void ScrollLimit(PointerEvent& event);
    void SetContentSize(int idx, bool isNew, Action<> complete = {});
    void StartScrollAction(int idx, Action<> complete);
    void SetAutoScroll(int idx, int flooridx, Action<> complete);
    void SetScreenShotScroll(bool isShot);
    void ScrollRectEnable(bool isEnable);
    // Slide the lobby's top, side and bottom groups in or out around a preview.
    void AppearTopUI();
    void DisAppearTopUI();
    // The top group (the gold bonus) hangs over the sky: it stays away while it would meet a room or the site.
    bool TopUIMeetsTower() const;
    void TowerProgressUIAppear(bool isAppear);
    void StartLobbyCloudStream();
    void StopLobbyCloudStream();
    void Release();

    // A floor's view, made if it has none, with its place in the stack; none for a floor that the tower lacks.
    Ref<TowerItem> GetTowerItem(int toweridx, int flooridx, int& idxNum);
    Ref<TowerItem> GetTowerItem(int toweridx, int flooridx);
    // The view only if the floor has one now.
    Ref<TowerItem> BuiltTowerItem(int toweridx, int flooridx) const;
    // The floor's place in the stack, 0 for one that the tower lacks.
    int GetTowerIndex(int toweridx, int floorIdx) const;
    int FloorCount() const { return int(_floors.size()); }
    bool IsWaitTower() const;
    bool IsBatchCompleteTower(int toweridx, int flooridx) const;
    bool IsLastCreateInteriorItem() const;
    std::shared_ptr<Sprite> GetSprite(TowerInteriorState state) const;
    Vec2 GetTowerPosition(int idx) const;
    Ref<TowerInteriorItem> GetCreateItem(int idx) const;
    Ref<Node> GetFloorSiteObject() const;
    // The floor views that exist now, from the bottom up.
    std::vector<Ref<TowerItem>> GetTowerList() const;

    // New floors, previews and celebrations.
    Routine SetPreLoadTower(Action<> complete);
    void PreviewTower(int idx, FloorBgType bgType);
    Routine SetNextPreViewTower(int idx, FloorBgType bgType);
    Routine SetNextTower(int nextTowerIdx);
    // A preview closed: a floor preview's copies go and the building site returns, and a lifted floor comes down.
    void EndPreviewTower();
    void CreateFloorCompletePop();
    void OpenFloorCompletePop(int toweridx, int floorIdx);
    void GetRecipe(CollectionType type, Action<> complete);

    // Commands for interior slots. Orders are 1-based.
    // Starts building the slot of the current floor; after the tickets are paid.
    void CreateTowerInteriorItem(int order, TowerInteriorType type, Action<> complete);
    // Finishes a building slot at once; after the rubies or the ad.
    void ImmdiateTowerInteriorItem(int order, int toweridx, int flooridx, TowerInteriorType type, Action<> complete);
    // Places a built slot.
    void BatchCompleteTowerInteriorItem(int order, int toweridx, int flooridx);
    // Changes the style of a placed slot.
    void SwapTowerInteriorItem(int order, int toweridx, int floorIdx, TowerInteriorType type, Action<> complete);
    // Scroll to the floor, then show a copy of the slot's object in the style `type` above the lobby.
    void PreviewTowerInteriorItem(int order, int toweridx, int floorIdx, TowerInteriorType type, TowerUIType uiType);
    void SwapStartTowerInteriorItem(int order, int toweridx, int floorIdx, TowerInteriorType type);
    // The press feedback, without moving.
    void SwapReadyTowerInteriorItem(int order, int toweridx, int floorIdx, TowerInteriorType type, TowerUIType uiType);
    void SwapEndTowerInteriorItem(int toweridx, int floorIdx);
    // Opens the panel's selection group for a slot.
    void SetTowerUI(int order, int towerIdx, int floor, TowerInteriorType itemType, TowerUIType uiType, bool isFree,
                    TowerInteriorType selectType);
    // Opens the swap selection on the lowest slot that the special object `interiorindex` belongs to.
    void SetSwapSpecialObject(int towerindex, int interiorindex, TowerInteriorType interiorType, bool isFree);

    // Visitors.
    void SetTowerSupport(int towerIdx, int floorIdx);
    std::vector<Ref<TowerInteriorItem>> GetSupportList() const;

    PlayDataCallbacks DeclaredCallbacks() const override;
    void PlayDataResultCallback(PlayDataCode code, PlayDataResult result) override;

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnLateFrame() override;

    // Set by the layout.
    Ref<TowerUI> _towerUI;
    // The side group is two columns, which slide out on either side.
    Ref<AppearDisappearMoveObject> _topUIappear, _sideUIappear, _rightSideUIappear, _bottomSideUIappear;
    Ref<TowerSupportUI> _towerSupportUI;
    std::shared_ptr<Template> _towerSupportPrefab, _recipeUIPrefab, _rewardUIPrefab;
    Ref<Node> _recipeParent, _rewardParent;
    Ref<Node> _recipeGetObj;
    Ref<SkeletonGraphic> _recipeGetSpine;
    std::shared_ptr<Sprite> _waitSprite, _completeSprite;
    Ref<UI::CommonScrollRect> _scrollRect;
    Ref<Node> _contentsRect, _floorParent;
    Ref<Node> _floorSiteTr;
    Ref<SkeletonGraphic> _floorSiteSpine;
    Ref<Node> _cloudRect;
    std::vector<std::shared_ptr<Template>> _cloudPrefabs;
    std::vector<Ref<Node>> _lobbyStartTrs, _lobbyCloudEndTrs;
    int _maxCount = 6;
    Ref<Node> _topGoldInfoGroup;
    Ref<Node> _mainRt;

    float _baseOffset = 620;
    float _maskOffset = 250;
    float _objectDestoryDuration = 2;
    int _supportUICreateCount = 20;
    int _recipeUICreateCount = 5;
    int _rewardUICreateCount = 10;
    int _extendCreateCount = 5;
    float _lobbyCloudDuration = 2;
    // How far a previewed floor stands above its usual place, clear of the panel's sheet.
    float _sheetLift = 0;

private:
    static inline Ref<TowerItemController> _instance;

    Routine CloudStream();
    void ToFloor(int position, Action<> arrived);
    float PreviewContentY(int position) const;
    // A hidden preview of the tower's floor, kept among the preview's copies; empty when the tower has no floor.
    Ref<Node> MakePreviewCopy(int towerIndex);
    // How far to raise the content, from its place `offset` below, for a floor to stand clear of the sheet.
    float SheetLift(float offset) const;
    void ReturnFloorSite();
    // Once a preview ends, a floor lifted above the sheet comes back down.
    void LowerContent();
    // Once the floor picker closes, the view goes back down to rest on the floor being built.
    void ReturnFromFloorPreview();
    void FloorOpened(int nextTowerIdx);
    // A floor by its place in the stack: the record it shows, and its view while it has one.
    struct Floor {
        int tower = 0, floor = 0;
        Ref<Node> node;
        Ref<TowerItem> view;
    };
    // Puts a floor on top of the stack and makes its view.
    Ref<TowerItem> StackFloor(int towerIndex, int floorIndex, bool shown);
    // Makes the view of the floor at `position` from its tower's template, if it has none.
    Ref<TowerItem> BuildFloor(int position);
    void ReleaseFloor(int position);
    // Whether a floor out of the view keeps its view: the top one, one that is building, one whose visitor is being
    // served, one asked for by a command, and every one while an object's copy shows.
    bool KeepsView(int position) const;
    int PositionOf(int toweridx, int flooridx) const;
    // Lets go of the designs of the towers that no floor in being has, but for the one of the floor ahead and, while
    // the view moves slower than a fling, those of the floors just beyond its edges and the last one made ahead; in a
    // fling, only of their pictures.
    void KeepTowers();
    // In a fling, has the tower of the next floor decode the pictures it kept only as files.
    void ExpectNext();
    // The floor nearest the middle of the view.
    int FloorInView() const;
    // Slides the top group away while the tower meets it, and back once it is clear and no preview holds it away.
    void KeepTopUIClear();
    float RoomUnderTopUI() const;
    std::optional<float> CurrentFloorUnderTopBar() const;
    // Where the lobby has put the view to rest, it rises as far as a floor below needs to show the words of an object
    // that waits for its tap above the bottom panel, and comes back once they are gone.
    void RiseForWaitingLabels();
    // Once a floor is built, the view comes to rest on it where the lobby's start rests it on its top floor, with the
    // floor below in sight.
    void RestOnNewFloor(int position);
    void RestHere();
    void LeaveRest();

    std::vector<Floor> _floors;
    // Floors made on request away from the view, kept until they have come into it.
    std::vector<int> _asked;
    // Floors made from now on start their visitors' timers, as the tower's first ones did.
    bool _supportsStarted = false;
    // Until the start puts the content in its place, the floor that it will show: the floors around it are made, not
    // those at the foot of the tower where the content waits.
    int _landing = -1;
    Ref<TowerItem> _curTower;
    Vec2 _oriPos{}, _oriSize{};
    int _preSelectIndex = 0;
    // The floors that the last `ViewFloor` left active, and what it saw; a new floor or visitor has it visit all.
    struct Viewed {
        int from = 0, to = -1, floors = -1;
        size_t visitors = 0;
        bool operator==(const Viewed&) const = default;
    } _viewed;
    // The floor that the scroll brings next, and the one whose design `KeepTowers` last kept; -1 for none. The view
    // forgets it once it has rested for `kRestSeconds`.
    static constexpr float kRestSeconds = 2;
    // Frames of the scroll's pace before the next floor comes, below which it is not made ahead.
    static constexpr float kLeadFrames = 2;
    // Frames that making a design ahead takes; a view that brings floors faster keeps the designs it meets.
    static constexpr float kPrepareFrames = 8;
    int _ahead = -1, _aheadKept = -1, _next = -1;
    bool _isFling = false;
    // Until it rests, a view that moves slower than a fling keeps the designs of the floors just beyond its edges and
    // the last one it made ahead, by its tower.
    bool _isMoving = false;
    int _madeAhead = 0;
    float _lastY = 0, _restSeconds = 0;
    Ref<Node> _preTower;
    std::vector<Ref<Node>> _preTowerList;
    std::unique_ptr<SupportPool> _towerSupportItemPool;
    std::unique_ptr<IconPool> _recipeIconItemPool, _rewardIconItemPool;
    std::unique_ptr<CloudPool> _cloudPool;
    std::vector<CloudPool::Wrapper> _useCloudList;
    Task _lobbyCloudProcess;
    Ref<Node> _floorCompletePopObj;
    Ref<FloorCompletePopup> _floorCompleteInstance;
    bool _isFloorGoldWaiting = false; // the new floor's gold is set to fly when its popup closes
    bool _isIntroDone = false;
    bool _isTopUIHeld = false; // slid away around a preview
    float _lifted = 0;         // how far the content stands raised above the sheet
    // The content's height before a floor's preview made room for the next floor.
    std::optional<float> _heightBeforeFloorPreview;
    // The way to a previewed floor or tower. A preview that ends on the way must not show its copy on arrival.
    Tween _toFloor;
    // The view's place where the lobby last put it to rest, and where it rises to from there; none once a drag or a
    // command has moved it.
    std::optional<float> _restY;
    float _risenTo = 0, _seenY = 0;
    Tween _rise;
    // The view's height and the floor in it, as they were before the window changed size.
    float _viewHeight = 0;
    int _floorInView = 0;

    WIRED(_towerUI, _bottomSideUIappear, _mainRt)
};

} // namespace KVRT
