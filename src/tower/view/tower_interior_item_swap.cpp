// The slot's side of the style swap, and the views that copies of a slot show.
#include <algorithm>

#include <boost/describe/enum_to_string.hpp>

#include "core/app/game_manager.h"
#include "core/util/date_time_extension.h"
#include "data/state/data_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "gamemode/sound/sound_manager.h"
#include "lobby/scene/lobby_scroll_controller.h"
#include "tower/model/tower_manager.h"
#include "tower/view/object_copy.h"
#include "tower/view/tower_interior_item.h"
#include "tower/view/tower_item.h"
#include "tower/view/tower_item_controller.h"
#include "ui/util/spine_utility.h"
#include "ui/widgets/common_text.h"

namespace KVRT {
namespace {

using KVRTUtility::SpineUtility;

PlayerInfoData& player = DataManager::PlayerInfo;

// Two scrolls can take a drag: the tower's own and the lobby's pager. They are switched together,
// so that a held object moves neither. Either may be absent, and is then passed over.
void EnableScrolling(bool enable) {
    if (const auto view = TowerItemController::Instance()) view->ScrollRectEnable(enable);
    if (const auto pager = LobbyScrollController::Instance()) pager->ScrollRectEnable(enable);
}

void EndPreview() {
    if (const auto copy = ObjectCopy::Instance()) copy->DestroyGameObject();
}

void SetAlpha(Ref<SkeletonGraphic> spine, float alpha) {
    spine->SetColor(spine->GetColor().WithAlpha(alpha));
}

// Starts from the alpha the graphic has now, so a fade that follows another goes on from where
// that one left it.
Tween Fade(Ref<SkeletonGraphic> spine, float to, float seconds) {
    return Tween::Value(spine->GetColor().a, to, seconds,
                        Bind(spine, [](SkeletonGraphic& graphic, float alpha) { SetAlpha(graphic, alpha); }));
}

} // namespace

// Asked at the press and again at the long click, because a visitor, a bonus or swap mode may have
// come up in between.
bool TowerInteriorItem::CanHoldForSwap() const {
    return _curState == TowerInteriorState::BatchComplete && _curInteriorType != TowerInteriorType::Default &&
           !GetSupportItem() && !HasUntakenBonus() && !TowerManager::Instance().IsSwapMode;
}

void TowerInteriorItem::OnPointerDown(PointerEvent& eventData) {
    TowerManager& tower = TowerManager::Instance();
    // Only pointer ids up to 0 may begin a hold, and only while no slot is held: TochItem is
    // shared by all slots, so a second finger can't start another swap.
    if (eventData.pointerId > 0 || tower.TochItem || !CanHoldForSwap()) return;
    _isReadySwap = false;
    // A hold that is still running is kept. A second task would overwrite the handle by which
    // OnPointerUp stops the first.
    if (_swapProcess) return;
    _swapProcess = StartTask(SwapAction());
    tower.TochItem = this;
}

// Plays the sound and shows the sheet's ready state, then waits for good. The task is there to be
// stopped: OnLongClickEvent stops it when the hold succeeds, OnPointerUp when the finger lifts too
// early.
Routine TowerInteriorItem::SwapAction() {
    SoundManager::Instance().Play(FXSound::ChangeTowerObjStart);
    if (const auto view = TowerItemController::Instance()) {
        view->SwapReadyTowerInteriorItem(_order, _towerIdx, _flooridx, _curInteriorType, TowerUIType::Swap);
    }
    co_await Wait::Frame();
    // Stays "under way" until the press ends.
    co_await Wait::Until([] { return false; });
}

void TowerInteriorItem::OnLongClickEvent() {
    TowerManager& tower = TowerManager::Instance();
    if (!CanHoldForSwap() || tower.TochItem.Get() != this) return;
    // With the handle emptied here, OnPointerUp skips its cancel branch. Scrolling therefore stays
    // off and the preview stays up after the finger lifts.
    _swapProcess.Stop();
    _swapProcess = {};
    EnableScrolling(false);
    SoundManager::Instance().Play(FXSound::ChangeTowerObjEnd);
    if (const auto view = TowerItemController::Instance()) {
        view->SetTowerUI(_order, _towerIdx, _flooridx, _curInteriorType, TowerUIType::Swap, false,
                         TowerInteriorType::TypeA);
    }
    // The long click ends the hold itself, so the release that follows finds nothing of this
    // slot's to let go.
    tower.TochItem = {};
}

// Badges kept apart may stand over an object in front of theirs: there they are pressed, not that object. A slot's
// place is a box larger than its object, and the boxes of the objects in front reach over those behind: a press goes
// to the object drawn where it lands, and only where none is to the box.
bool TowerInteriorItem::IsRaycastLocationValid(Vec2 screenPosition, const Viewpoint& viewpoint) {
    // The tests run from strongest claim to weakest: own badge, another's badge, own object,
    // another's object, own box. Say a press lands in the boxes of A and B, on B's object only,
    // with no badge there. A finds B's object in the way and answers false, and B answers true.
    // Where both objects are drawn, both answer true, so this test doesn't choose between them.
    if (_curInteriorType < TowerInteriorType::TypeA) return false;
    const Ref<Node> parent = GetNode().Parent();
    const Ref<TowerItem> floor = parent ? parent->Get<TowerItem>() : Ref<TowerItem>{};
    // Without a floor there are no neighbours to give way to, and the whole box takes the press.
    if (!floor) return true;
    const Vec2 at = viewpoint.ScreenToWorld(screenPosition);
    if (ShowsBadgeAt(at)) return true;
    const auto& slots = floor->GetTowerInteriorItems();
    const auto other = [this](const Ref<TowerInteriorItem>& slot) { return slot && slot.Get() != this; };
    if (std::ranges::any_of(slots, [&](const auto& slot) { return other(slot) && slot->ShowsBadgeAt(at); })) {
        return false;
    }
    if (ShowsObjectAt(at)) return true;
    // The point is in the box but on nothing of this slot's. Only slots that hold a style of TypeA
    // or above can claim it here.
    return std::ranges::none_of(slots, [&](const auto& slot) {
        return other(slot) && slot->_curInteriorType >= TowerInteriorType::TypeA && slot->ShowsObjectAt(at);
    });
}

// A style may be drawn by several graphics. The point is turned into each one's own local space,
// and hidden ones don't count.
bool TowerInteriorItem::ShowsObjectAt(Vec2 world) const {
    return std::ranges::any_of(ShownLooks(), [&](const Ref<SkeletonGraphic>& look) {
        return look->GetNode().IsActive() && look->ShowsAtRest(look->GetNode().ToLocal(world));
    });
}

bool TowerInteriorItem::ShowsBadgeAt(Vec2 world) const {
    // The time label counts only while it has text, and then by the rectangle of the drawn text
    // rather than that of its node. The state image counts by its node's rectangle, but only with
    // a sprite set.
    if (_remaindTime && _remaindTime->IsActiveAndEnabled() && !_remaindTime->GetText().empty()) {
        const Node& node = _remaindTime->GetNode();
        if (node.WorldTransform().Bounds(_remaindTime->DrawnRect()).Contains(world)) return true;
    }
    return _stateImg && _stateImg->IsActiveAndEnabled() && _stateImg->GetSprite() &&
           _stateImg->GetNode().WorldRect().Contains(world);
}

// A press always lets go of the held slot, also one that the swap sheet overtook.
void TowerInteriorItem::OnPointerUp(PointerEvent& eventData) {
    TowerManager& tower = TowerManager::Instance();
    const bool held = tower.TochItem.Get() == this;
    // A task that still runs means that the hold ended before its long click: the start sound is
    // cut and scrolling comes back.
    if (_swapProcess) {
        if (const auto effects = SoundManager::Instance().EffectSound()) effects->Stop();
        _swapProcess.Stop();
        _swapProcess = {};
        EnableScrolling(true);
        // The preview goes only if no swap has taken it over. Once the slot is ready or swap mode
        // is on, it belongs to the swap.
        if (!_isReadySwap && !tower.IsSwapMode) EndPreview();
    }
    // A release that reaches another slot must not clear the hold of the one that is pressed.
    if (held) tower.TochItem = {};
}

void TowerInteriorItem::SwapItem(TowerInteriorType type, Action<> complete) {
    // Already showing it: the road still ends.
    if (type == _curInteriorType) {
        // Returns before swap mode, preview and record are touched, but the caller still gets its
        // callback.
        if (complete) complete();
        return;
    }
    TowerManager::Instance().IsSwapMode = false;
    EndPreview();
    if (const auto view = TowerItemController::Instance()) view->AppearTopUI();
    // The record takes the new style at once, while _curInteriorType keeps the old one until the
    // old object has played out.
    player.TowerInteriorInfo.SetSelectType(_towerIdx, _flooridx, _order, type);
    // Runs on the GameManager, apart from this slot. The style to leave is passed by value,
    // because _curInteriorType changes on the way.
    GameManager::Instance().StartTask(Swapping(this, _curInteriorType, type));
    // Called once the swap is begun, not when its animations are over.
    if (complete) complete();
}

// The old style plays its entrance backwards, and the new one plays it forwards.
Routine TowerInteriorItem::Swapping(Ref<TowerInteriorItem> self, TowerInteriorType from, TowerInteriorType to) {
    co_await Wait::Frame();
    // The slot may have been destroyed during the frame's wait.
    if (!self) co_return;
    SoundManager::Instance().Play(FXSound::CompleteTowerObjReverse);
    self->SetStateUI(false, false);
    const auto old = self->SpinesOf(from);
    // The turning point of the swap: hides the old style, makes the new one current and plays it
    // in. It is bound to the slot and kept as an action because it has two callers, the end of the
    // backward animation and the case with nothing to play backwards.
    Action<> arrive = Bind(self, [from, to](TowerInteriorItem& slot) {
        for (const auto* spine : slot.SpinesOf(from)) {
            spine->InteriorObj->SetActive(false);
            SpineUtility::StopAnimation(spine->InteriorSpine);
        }
        slot._curInteriorType = to;
        SoundManager::Instance().Play(FXSound::CompleteTowerObj);
        for (const auto* spine : slot.SpinesOf(to)) {
            spine->InteriorObj->SetActive(true);
            // A style that was swapped out earlier still has the backward speed. After A to B and
            // back to A, A's graphics would play in at _reverseTimeScale without this.
            spine->InteriorSpine->SetTimeScale(1);
            SpineUtility::SetAnimation(spine->InteriorSpine, 0, "Intro", false);
            SpineUtility::AddAnimation(spine->InteriorSpine, 0, "Idle", true);
        }
    });
    // With no graphics for the old style, no animation would ever end and call arrive, so the new
    // style comes in directly.
    if (old.empty()) {
        arrive();
        co_return;
    }
    for (const auto* spine : old) {
        SpineUtility::SetAnimationSkin(spine->InteriorSpine, self->_defaultSkin);
        spine->InteriorSpine->SetTimeScale(self->_reverseTimeScale);
        // Only the first graphic carries the callback. A style of two graphics would otherwise
        // arrive twice and restart its entrance and sound.
        SpineUtility::SetAnimation(spine->InteriorSpine, 0, "Intro", false,
                                   {.isRevers = true, .complete = spine == old.front() ? arrive : Action<>{}});
    }
}

// Hides the styles only. The placeholder is kept apart in _defaultInfo and stays as it is.
void TowerInteriorItem::HideObjects() {
    for (const auto& spine : _spineInfoList) spine.InteriorObj->SetActive(false);
}

// Leaves a copy without icon wrappers, effects or running tasks in its fields. The handles are
// simply emptied, with no Stop or Release called on them here.
void TowerInteriorItem::AsCopy() {
    _recipeWrapper = {};
    _rewardWrapper = {};
    _clockTurn = {};
    _markerPulse = {};
    _timerProcess = {};
    _swapProcess = {};
}

// Sets the field only. Nothing is redrawn until a view method such as ViewItem is called.
void TowerInteriorItem::SetCopyState(TowerInteriorState state) {
    _curState = state;
}

// Draws a given style and state without changing _curInteriorType or _curState. First all is
// hidden and reset, since earlier fades and backward plays leave their alpha and speed behind.
// Then a finished style stands idle, and an unfinished one shows its outline.
void TowerInteriorItem::ViewItem(TowerInteriorType type, TowerInteriorState state, bool isAlpha) {
    if (HasPlaceholder()) _defaultInfo.InteriorObj->SetActive(false);
    for (const auto& spine : _spineInfoList) {
        spine.InteriorObj->SetActive(false);
        spine.InteriorSpine->Reset();
        spine.InteriorSpine->SetColor(Color::White().WithAlpha(isAlpha ? 0.5f : 1));
        spine.InteriorSpine->SetTimeScale(1);
    }
    if (state == TowerInteriorState::BatchComplete) {
        if (type == TowerInteriorType::Default) {
            ViewDefaultItem(FloorBgType::A);
        } else {
            for (const auto* spine : SpinesOf(type)) {
                spine->InteriorObj->SetActive(true);
                // A half-transparent view gets no animation and stays in the pose that Reset left.
                // This holds for finished styles only: the outline below plays in either case.
                if (!isAlpha) SpineUtility::SetAnimation(spine->InteriorSpine, 0, "Idle", true);
            }
        }
    } else if (type == TowerInteriorType::Default) {
        if (HasPlaceholder()) {
            _defaultInfo.InteriorObj->SetActive(true);
            SpineUtility::SetAnimation(_defaultInfo.InteriorSpine, 0, "Idle", true);
        }
    } else {
        for (const auto* spine : SpinesOf(type)) {
            spine->InteriorObj->SetActive(true);
            SpineUtility::SetAnimation(spine->InteriorSpine, 0, "Outline", true);
        }
    }
    SetStateUI(false, true);
}

// Hides the styles even when there is no placeholder to show in their place.
void TowerInteriorItem::ViewDefaultItem(FloorBgType bgType) {
    HideObjects();
    if (!HasPlaceholder()) return;
    _defaultInfo.InteriorObj->SetActive(true);
    const std::string skin = boost::describe::enum_to_string(bgType, "A");
    // A skin that the data lacks is not applied, and the placeholder keeps the one it wears.
    if (_defaultInfo.InteriorSpine->Data() && _defaultInfo.InteriorSpine->Data()->FindSkin(skin)) {
        SpineUtility::SetAnimationSkin(_defaultInfo.InteriorSpine, skin);
    }
    SpineUtility::SetAnimation(_defaultInfo.InteriorSpine, 0, "Idle", true);
}

void TowerInteriorItem::ViewTutorial(TowerInteriorType type, TowerInteriorState state, bool isRevers, bool isDefault) {
    // Only brings the placeholder in and leaves the styles alone. TowerItem::ObjectReverseAni
    // calls it this way after the styles have played backwards.
    if (isDefault) {
        if (!HasPlaceholder()) return;
        _defaultInfo.InteriorObj->SetActive(true);
        _defaultInfo.InteriorSpine->Reset();
        SpineUtility::SetAnimation(_defaultInfo.InteriorSpine, 0, "Intro", false);
        SpineUtility::AddAnimation(_defaultInfo.InteriorSpine, 0, "Idle", true);
        return;
    }
    if (HasPlaceholder()) _defaultInfo.InteriorObj->SetActive(false);
    for (const auto& spine : _spineInfoList) {
        spine.InteriorObj->SetActive(false);
        spine.InteriorSpine->Reset();
        spine.InteriorSpine->SetTimeScale(1);
    }
    for (const auto* spine : SpinesOf(type)) {
        // Backwards, the entrance runs at one and a half times its speed and no idle follows.
        // Forwards, only BatchComplete shows anything; with another state the slot stays hidden.
        if (isRevers) {
            spine->InteriorObj->SetActive(true);
            spine->InteriorSpine->SetTimeScale(1.5f);
            SpineUtility::SetAnimation(spine->InteriorSpine, 0, "Intro", false, {.isRevers = true});
        } else if (state == TowerInteriorState::BatchComplete) {
            spine->InteriorObj->SetActive(true);
            SpineUtility::SetAnimation(spine->InteriorSpine, 0, "Intro", false);
            SpineUtility::AddAnimation(spine->InteriorSpine, 0, "Idle", true);
        }
    }
}

void TowerInteriorItem::SetCreateEvent(TowerInteriorType type) {
    if (HasPlaceholder()) {
        Fade(_defaultInfo.InteriorSpine, 0, 0.25f).OnComplete(Bind(this, [](TowerInteriorItem& self) {
            self._defaultInfo.InteriorObj->SetActive(false);
        }));
    }
    // CreateEvent adds up its progress from here, for the style remembered in _eventInteriorType.
    _value = 0;
    _eventInteriorType = type;
    if (const auto spines = SpinesOf(type); !spines.empty()) {
        const auto spine = spines.front()->InteriorSpine;
        spines.front()->InteriorObj->SetActive(true);
        // The outline is set once the graphic has faded out, so it starts unseen and CreateEvent
        // can bring it up step by step.
        Fade(spine, 0, 0.25f).OnComplete(Bind(spine, [](SkeletonGraphic& graphic) {
            SpineUtility::SetAnimation(graphic, 0, "Outline", true);
        }));
    }
}

void TowerInteriorItem::CreateEvent(int value, int maxValue) {
    // The sum so far sets the alpha. With a maxValue of 10, calls with 3 and then 2 fade to 0.3
    // and then 0.5. The casts keep the fraction, which whole-number division would drop, and a
    // maxValue of 0 or less shows the outline in full.
    _value += value;
    for (const auto* spine : SpinesOf(_eventInteriorType)) {
        SpineUtility::AddAnimation(spine->InteriorSpine, 0, "Outline", true);
        spine->InteriorObj->SetActive(true);
        Fade(spine->InteriorSpine, maxValue > 0 ? float(_value) / float(maxValue) : 1, 0.25f);
    }
}

void TowerInteriorItem::SetAccelEvent(TowerInteriorType type) {
    _eventInteriorType = type;
    if (const auto spines = SpinesOf(type); !spines.empty()) {
        spines.front()->InteriorObj->SetActive(true);
        // CreateEvent may have left the outline partly transparent.
        SetAlpha(spines.front()->InteriorSpine, 1);
        SpineUtility::SetAnimation(spines.front()->InteriorSpine, 0, "Outline", true);
    }
    if (_timerObj) _timerObj->SetActive(true);
    if (_remaindTime) {
        _remaindTime->GetNode().SetActive(true);
        _remaindTime->SetEnabled(true);
    }
    if (_stateImg) {
        _stateImg->SetEnabled(true);
        if (const auto view = TowerItemController::Instance()) {
            _stateImg->SetSprite(view->GetSprite(TowerInteriorState::Wait));
        }
    }
    _accelDateTime =
        DateTime::Parse(player.TowerInteriorInfo.GetOrAddTowerinteriorInfo(_towerIdx, _flooridx, _order).StartTime)
            .value_or(DateTime::MinValue());
    // Counts from the saved start. With a _batchTime of 600 and 100 seconds gone it shows 500, and
    // never less than 0.
    ShowTime(std::max(_batchTime - int((GameClock::Now() - _accelDateTime).TotalSeconds()), 0));
}

// Each clock is worth two minutes.
void TowerInteriorItem::AccelEvent(int value, int) {
    for (const auto* spine : SpinesOf(_eventInteriorType)) {
        spine->InteriorObj->SetActive(true);
        Tween::PunchScale(spine->InteriorObj, {0.2f, 0.2f}, 0.2f, 10);
    }
    // _eventValue is in minutes and adds up over the calls, while the time shown is in seconds.
    // From 0, three clocks make 6 minutes, or 360 seconds. With 100 seconds really gone and a
    // _batchTime of 1200, 740 are shown.
    _eventValue += 2 * value;
    const int elapsed = int((GameClock::Now() - _accelDateTime).TotalSeconds()) + 60 * _eventValue;
    ShowTime(std::max(_batchTime - elapsed, 0));
}

} // namespace KVRT
