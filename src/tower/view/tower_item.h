#pragma once

#include <vector>

#include "core/app/common_behaviour.h"
#include "data/state/tower_info_data.h"
#include "data/state/tower_interior_info_data.h"
#include "engine/base/date_time.h"
#include "tower/view/tower_interior_item.h"

namespace engine {
class SkeletonGraphic;
}

namespace KVRT {

// The view of one floor: its background, its default decorations, the slots that the player fills one by one, the
// sign that shows once all of them stand, and the floor's visitor timer.
class TowerItem : public CommonBehaviour {
public:
    int TowerIndex() const { return _towerIndex; }
    int FloorIndex() const { return _floorIndex; }
    FloorBgType CurPreviewFloorBgType() const { return _curPreviewFloorBgType; }

    void SetTowerInfo(int towerIndex, int flooridx);
    // The floor's record must exist: the slots take its background from it.
    void Initialized(Action<> complete = {});
    void SetAnimation(bool IsLobby);
    void Refresh();
    void InitTowerAnimation();
    void SetThemaSpine();
    void SetActiveIcon(bool active);
    void SetPrivewTower(FloorBgType type);
    void SetTutorialViewTower(TowerInteriorType type, TowerInteriorState state, bool isReverse);
    void Release();

    // Orders are 1-based.
    void SetCreate(int idx, TowerInteriorType type, Action<> complete);
    void SetSwap(int idx, TowerInteriorType type, Action<> complete);
    void SetImmdiate(int idx, TowerInteriorType type, Action<> complete);
    void SetBatchComplete(int idx);
    // Hides the slot's state badge first.
    Ref<Node> GetOrderObject(int idx) const;
    Ref<TowerInteriorItem> GetOrderItem(int idx) const;
    const std::vector<Ref<TowerInteriorItem>>& GetTowerInteriorItems() const { return _interiorItemList; }
    const std::vector<Ref<TowerInteriorItem>>& GetDefaultItems() const { return _defaultItemList; }

    bool IsWaitTower() const;
    bool IsBatchCompleteTower() const;
    bool IsLastCreateInteriorItem() const;

    // Visitors.
    void InitSupport();
    void SetSupportTime();
    void SetTimer();
    // Empty until the visitors' tutorial is done.
    std::vector<Ref<TowerInteriorItem>> GetSupportItems() const;

    void OnDestroy() override;

    // Set by the floor's template.
    std::vector<Ref<TowerInteriorItem>> _defaultItemList, _interiorItemList;
    int _towerIndex = 0;
    Ref<SkeletonGraphic> _bgSpine, _completeSpine;

private:
    static Routine SupportTimer(Ref<TowerItem> self, int remaining);
    Routine ObjectReverseAni(TowerInteriorType type, TowerInteriorState state, bool isReverse);
    TowerInfo* Record() const;
    void WearBackground(FloorBgType type);

    int _floorIndex = 0;
    int _forceOrder = 0;
    Task _timerProcess;
    DateTime _startDateTime;
    int _randomTime = 0;
    FloorBgType _curPreviewFloorBgType = FloorBgType::A;

    WIRED(_defaultItemList, _interiorItemList, _bgSpine, _completeSpine)
};

} // namespace KVRT
