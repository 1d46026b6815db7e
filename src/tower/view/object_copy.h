#pragma once

#include <vector>

#include "core/app/singletons.h"
#include "core/pool/object_pool.h"
#include "data/tables/tower_types.h"
#include "tower/view/tower_ui_type.h"

namespace engine {
class SkeletonGraphic;
}

namespace KVRT {

class TowerInteriorItem;

// The overlay that shows the object being worked on above the dimmed lobby: a copy laid exactly over the slot's object,
// whose source is hidden until the preview ends.
class ObjectCopy : public DontDestroyOnLoadObject<ObjectCopy> {
public:
    enum class SwapSpineState { Idle_On, On, Off };

    void CopyGameObject(Ref<Node> go, TowerInteriorType type, TowerUIType towerUIType);
    void SwapStart(int order, Ref<Node> go, TowerInteriorType type);
    void SwapReady(Ref<Node> go, TowerInteriorType type, TowerUIType towerUIType);
    void CopyTower(Ref<Node> go, Ref<Node> go2);
    void CopyLinkItem(Ref<TowerInteriorItem> item, TowerInteriorType type);
    // The copy's slot, ready for the arriving tickets or clocks; none without a copy.
    Ref<TowerInteriorItem> GetCurBatchItme(TowerInteriorType type);
    Ref<TowerInteriorItem> GetCurImmidiateItem(TowerInteriorType type);
    void SetCopyTransform(Node& obj, const Node& standardObj);
    void SetSpineTrasform(Ref<Node> parent, SwapSpineState state);
    void ReleaseSwapSpine();
    // Safe when nothing is shown. Every caller passes no completion.
    void DestroyGameObject(Action<> complete = {});
    // The copy being shown, or none.
    Ref<Node> CurCopy() const { return _copy; }

    bool IsShowing() const { return _copy != nullptr; }

    void OnCreate() override;

    // Set by the layout.
    Ref<Node> _uiObject, _uiBg, _parent, _towerContent, _floorParent, _blocker, _swapSpineParent;
    Ref<SkeletonGraphic> _swapSpine;

private:
    Node& MakeCopy(const Node& go);
    void DropCopies();
    void RestoreSources(Ref<Node> keep);

    Ref<Node> _copy, _copy2, _go, _go2;
    std::vector<Ref<Node>> _linkGoList, _copyLinkList;
    ObjectPoolWrapper<Ref<SkeletonGraphic>> _recipeWrapper, _rewardWrapper;

    WIRED(_uiObject, _uiBg, _parent, _towerContent, _floorParent, _blocker, _swapSpineParent, _swapSpine)
};

} // namespace KVRT
