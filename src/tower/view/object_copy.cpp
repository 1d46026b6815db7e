/*
 * Stands copies in for a slot's object while the player previews, buys or swaps it.
 * CopyGameObject, SwapStart and SwapReady clone the source under the overlay's parent, lay the
 * clone over it and set the look to preview. The members remember which sources were hidden, which
 * clones stand for them and which pooled icons are on loan. DestroyGameObject undoes all of this:
 * it returns the icons, shows and refreshes the sources, and destroys the clones. The single swap
 * spine moves from copy to copy, so it has to leave a copy before that copy is destroyed.
 */
#include "tower/view/object_copy.h"

#include "engine/canvas/image.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "lobby/scene/lobby_scroll_controller.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "tower/view/tower_interior_item.h"
#include "tower/view/tower_item_controller.h"
#include "ui/util/spine_utility.h"
#include "ui/widgets/common_button.h"

namespace KVRT {
namespace {

using KVRTUtility::SpineUtility;

// Both scrollers have to stop, the floors' list and the lobby's pager, or a drag over the preview
// would move the lobby away from under the copy. Either may be absent.
void EnableScrolling(bool enable) {
    if (const auto view = TowerItemController::Instance()) view->ScrollRectEnable(enable);
    if (const auto pager = LobbyScrollController::Instance()) pager->ScrollRectEnable(enable);
}

Ref<TowerInteriorItem> SlotOf(Ref<Node> node) {
    return node ? node->Get<TowerInteriorItem>() : nullptr;
}

} // namespace

void ObjectCopy::OnCreate() {
    DontDestroyOnLoadObject::OnCreate();
    // The base call can end this object, and then its layout nodes are left alone.
    if (!IsAlive()) return;
    if (_uiObject) _uiObject->SetActive(false);
    if (_uiBg) _uiBg->SetActive(false);
    if (_blocker) _blocker->SetActive(false);
}

Node& ObjectCopy::MakeCopy(const Node& go) {
    Node& copy = go.Clone(_parent);
    if (const auto slot = copy.Get<TowerInteriorItem>()) slot->AsCopy();
    // A copy is only a picture: touches on it belong to the overlay behind.
    if (const auto button = copy.Get<UI::CommonButton>()) button->SetEnabled(false);
    if (const auto hit = copy.Get<Image>()) hit->SetRaycastTarget(false);
    SetCopyTransform(copy, go);
    return copy;
}

// The order matters: anchors and anchored position are taken relative to the parent, which may
// differ from the source's, so the world position is set after them and has the last word on where
// the copy stands.
void ObjectCopy::SetCopyTransform(Node& obj, const Node& standardObj) {
    obj.SetParent(_parent);
    Vec3 local = obj.LocalPosition();
    obj.SetLocalPosition(Vec3(local.x, local.y, 0));
    obj.SetAnchors(standardObj.AnchorMin(), standardObj.AnchorMax());
    obj.SetAnchoredPosition(standardObj.AnchoredPosition());
    obj.SetPosition(standardObj.Position());
    obj.SetScale(standardObj.Scale());
}

void ObjectCopy::DropCopies() {
    if (_copy) std::exchange(_copy, {})->DestroyNow();
    if (_copy2) std::exchange(_copy2, {})->DestroyNow();
}

// For Immediate two copies stand on one spot: _copy already looks finished, and _copy2 still looks
// as it does while building, with its icons. GetCurImmidiateItem later hides the second and so
// bares the finished one. Other kinds need only the finished copy. What is hidden or switched off
// here stays so until DestroyGameObject.
void ObjectCopy::CopyGameObject(Ref<Node> go, TowerInteriorType type, TowerUIType towerUIType) {
    if (!go || !_parent) return;
    const bool tutorial = TutorialManager::AnyTutorialPlaying();
    if (_uiBg) _uiBg->SetActive(!tutorial);
    if (_blocker) _blocker->SetActive(!tutorial);
    DropCopies();
    _go = go;
    go->SetActive(false);
    if (_uiObject) _uiObject->SetActive(true);
    _copy = MakeCopy(*go);
    if (towerUIType == TowerUIType::Immediate) {
        _copy2 = MakeCopy(*go);
        if (const auto finished = SlotOf(_copy)) {
            finished->SetCopyState(TowerInteriorState::BatchComplete);
            finished->ViewItem(type, TowerInteriorState::BatchComplete, true);
            if (finished->StateImg()) finished->StateImg()->GetNode().SetActive(false);
            CopyLinkItem(finished, type);
        }
        _copy->SetActive(true);
        if (const auto building = SlotOf(_copy2)) {
            building->SetCopyState(TowerInteriorState::Wait);
            building->ViewItem(type, TowerInteriorState::Wait, false);
            const auto view = TowerItemController::Instance();
            auto showIcon = [&](TowerItemController::IconPool* pool, const char* skin,
                                ObjectPoolWrapper<Ref<SkeletonGraphic>>& handle) {
                if (!pool) return;
                if (building->StateImg()) building->StateImg()->GetNode().SetActive(false);
                // The handle keeps the loan: the icon belongs to its pool and goes back when
                // DestroyGameObject releases the handle.
                handle = pool->Take();
                const auto icon = handle.Value();
                icon->Reset();
                SpineUtility::SetAnimationSkin(icon, skin);
                SpineUtility::SetAnimation(icon, 0, "Jump", true);
                icon->GetNode().SetParent(_copy2);
                if (building->TimerObj()) icon->GetNode().SetPosition(building->TimerObj()->Position());
                icon->GetNode().SetActive(true);
            };
            if (view && building->IsRecipe()) {
                const char* skin = building->CurCollectionType() == CollectionType::Thema      ? "Theme"
                                   : building->CurCollectionType() == CollectionType::NoteSkin ? "Tile"
                                                                                               : "";
                showIcon(view->RecipeIconItemPool(), skin, _recipeWrapper);
            }
            if (view && building->HasUntakenBonus()) showIcon(view->RewardIconItemPool(), "", _rewardWrapper);
        }
        _copy2->SetActive(true);
    } else if (const auto slot = SlotOf(_copy)) {
        slot->SetCopyState(TowerInteriorState::BatchComplete);
        slot->ViewItem(type, TowerInteriorState::BatchComplete, false);
        CopyLinkItem(slot, type);
        _copy->SetActive(true);
    }
    EnableScrolling(false);
}

void ObjectCopy::SwapStart(int order, Ref<Node> go, TowerInteriorType type) {
    if (!go || !_parent) return;
    // The swap spine may hang under the old copy's SwapTr. It goes home first, or it would be
    // destroyed along with that copy.
    ReleaseSwapSpine();
    if (_copy) std::exchange(_copy, {})->DestroyNow();
    // Picking another object in swap mode brings the first one and its links back.
    RestoreSources(go);
    _go = go;
    go->SetActive(false);
    if (_uiObject) _uiObject->SetActive(true);
    if (_blocker) _blocker->SetActive(true);
    _copy = MakeCopy(*go);
    if (const auto slot = SlotOf(_copy)) {
        SetSpineTrasform(slot->SwapTr(), SwapSpineState::Idle_On);
        slot->SetCopyState(TowerInteriorState::BatchComplete);
        slot->ViewItem(type, TowerInteriorState::BatchComplete, false);
        _copy->SetActive(true);
        CopyLinkItem(slot, type);
    }
}

// Unlike SwapStart, this leaves the source showing and sets no look on the copy. The copy lends
// its SwapTr as a parent for the "On" animation, unless a running tutorial names a swapParent of
// its own.
void ObjectCopy::SwapReady(Ref<Node> go, TowerInteriorType type, TowerUIType towerUIType) {
    if (!go || !_parent) return;
    if (_copy) std::exchange(_copy, {})->DestroyNow();
    _go = go;
    if (_uiObject) _uiObject->SetActive(true);
    _copy = MakeCopy(*go);
    const auto slot = SlotOf(_copy);
    if (slot) slot->HideObjects();
    _copy->SetActive(true);
    const auto tutorial = TutorialManager::Instance();
    if (tutorial && tutorial->IsTutorialPlay() && tutorial->swapParent) {
        SetSpineTrasform(tutorial->swapParent, SwapSpineState::On);
    } else if (slot) {
        SetSpineTrasform(slot->SwapTr(), SwapSpineState::On);
    }
}

void ObjectCopy::CopyTower(Ref<Node>, Ref<Node>) {
    if (_uiBg) _uiBg->SetActive(true);
    if (_uiObject) _uiObject->SetActive(true);
}

// Objects linked to the previewed one are replaced by copies too. The copies and the list from an
// earlier preview are dropped first, and an item without links returns before that and leaves them
// as they are.
void ObjectCopy::CopyLinkItem(Ref<TowerInteriorItem> item, TowerInteriorType) {
    if (!item || item->GetLinkItemList().empty()) return;
    for (const auto& copy : std::exchange(_copyLinkList, {})) {
        if (copy) copy->DestroyNow();
    }
    _linkGoList.clear();
    for (const auto& linked : item->GetLinkItemList()) {
        if (!linked) continue;
        _linkGoList.push_back(linked->GetNode());
        linked->GetNode().SetActive(false);
    }
    for (const auto& source : _linkGoList) {
        Node& copy = MakeCopy(*source);
        _copyLinkList.push_back(copy);
        if (const auto button = copy.Get<UI::CommonButton>()) button->SetEnabled(false);
        if (const auto slot = copy.Get<TowerInteriorItem>()) {
            // A linked copy shows its own type and state, not the type being previewed.
            slot->ViewItem(slot->CurInteriorType(), slot->CurState(), false);
        }
        copy.SetActive(true);
    }
}

Ref<TowerInteriorItem> ObjectCopy::GetCurBatchItme(TowerInteriorType type) {
    const auto slot = SlotOf(_copy);
    if (slot) slot->SetCreateEvent(type);
    return slot;
}

Ref<TowerInteriorItem> ObjectCopy::GetCurImmidiateItem(TowerInteriorType type) {
    const auto slot = SlotOf(_copy);
    if (!slot) return {};
    slot->SetAccelEvent(type);
    if (_copy2) _copy2->SetActive(false);
    return slot;
}

// Keep::Local holds on to the spine's local placement, so it lands at the same offset under
// whichever parent it gets. "On" plays once, the other two loop.
void ObjectCopy::SetSpineTrasform(Ref<Node> parent, SwapSpineState state) {
    if (!_swapSpine || !parent) return;
    _swapSpine->Reset();
    _swapSpine->GetNode().SetParent(parent, Keep::Local);
    switch (state) {
        case SwapSpineState::Off: SpineUtility::SetAnimation(_swapSpine, 0, "Off", true); break;
        case SwapSpineState::On: SpineUtility::SetAnimation(_swapSpine, 0, "On", false); break;
        case SwapSpineState::Idle_On: SpineUtility::SetAnimation(_swapSpine, 0, "Idle_On", true); break;
    }
    _swapSpine->GetNode().SetActive(true);
}

void ObjectCopy::ReleaseSwapSpine() {
    if (!_swapSpine) return;
    if (_swapSpineParent) _swapSpine->GetNode().SetParent(_swapSpineParent, Keep::Local);
    _swapSpine->GetNode().SetActive(false);
}

// Only _go is compared with keep. A linked node that happens to be keep is switched on here like
// the others, which is why SwapStart hides its new source after this call and not before.
void ObjectCopy::RestoreSources(Ref<Node> keep) {
    if (_go && _go != keep) {
        _go->SetActive(true);
        if (const auto slot = _go->Get<TowerInteriorItem>()) slot->Refresh();
    }
    for (const auto& linked : std::exchange(_linkGoList, {})) {
        if (!linked) continue;
        linked->SetActive(true);
        if (const auto slot = linked->Get<TowerInteriorItem>()) slot->Refresh();
    }
    for (const auto& copy : std::exchange(_copyLinkList, {})) {
        if (copy) copy->DestroyNow();
    }
}

// Each step checks for itself whether there is anything to undo, so this may run after any of the
// previews, or after none.
void ObjectCopy::DestroyGameObject(Action<> complete) {
    if (_uiBg) _uiBg->SetActive(false);
    if (_blocker) _blocker->SetActive(false);
    EnableScrolling(true);
    // The icons hang under _copy2, so they are released while that copy still stands; destroying
    // it first would take them along.
    std::exchange(_recipeWrapper, {}).Release();
    std::exchange(_rewardWrapper, {}).Release();
    ReleaseSwapSpine();
    if (const auto source = std::exchange(_go, {})) {
        if (const auto slot = source->Get<TowerInteriorItem>()) {
            source->SetActive(true);
            slot->Refresh();
        }
    }
    if (const auto second = std::exchange(_go2, {})) second->SetActive(true);
    for (const auto& linked : std::exchange(_linkGoList, {})) {
        if (!linked) continue;
        linked->SetActive(true);
        if (const auto slot = linked->Get<TowerInteriorItem>()) slot->Refresh();
    }
    if (_copy) {
        std::exchange(_copy, {})->DestroyNow();
        if (_uiObject) _uiObject->SetActive(false);
    }
    if (_copy2) std::exchange(_copy2, {})->DestroyNow();
    for (const auto& copy : std::exchange(_copyLinkList, {})) {
        if (copy) copy->DestroyNow();
    }
}

} // namespace KVRT
