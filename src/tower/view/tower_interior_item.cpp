/*
 * Runs one object's slot on a tower floor: its look, its build clock, its badges and what
 * finishing it brings. Init copies the player's record into the fields and SetItem shows the
 * matching look, starting the clock for a build. CreateItem begins a build; a tap or a bought
 * finish leads through Finishing to AfterFinish, which hands out recipe, bonus box or floor
 * celebration. These routines run on the application object, so they can outlive the slot and
 * check their Ref after waiting. Time left is derived from the record's start time, and SetStateUI
 * has to follow a change of state.
 */
#include "tower/view/tower_interior_item.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

#include "core/app/game_manager.h"
#include "core/tasks/common_utility.h"
#include "core/util/date_time_extension.h"
#include "data/queries/language_utility.h"
#include "data/queries/tower_queries.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "data/state/timers.h"
#include "engine/canvas/image.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "gamemode/sound/sound_manager.h"
#include "lobby/scene/lobby_scene.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "services/analytics/analytics_manager.h"
#include "tower/model/tower_manager.h"
#include "tower/panel/tower_ui.h"
#include "tower/view/tower_item_controller.h"
#include "tower/view/tower_mode_setting.h"
#include "tower/view/tower_support_ui.h"
#include "ui/top_bar/common_top_ui_popup.h"
#include "ui/util/spine_utility.h"
#include "ui/widgets/common_button.h"
#include "ui/widgets/common_text.h"

namespace KVRT {
namespace {

PlayerInfoData& player = DataManager::PlayerInfo;

constexpr int kEarthquakePhase = 5; // the build timers stand still while it runs
constexpr float kRewardDelay = 0.8f, kFloorCheckDelay = 0.2f;
constexpr float kMarkerPulse = 1.2f;

bool IsBuilding(TowerInteriorState state) {
    return state == TowerInteriorState::Wait || state == TowerInteriorState::WaitComplete;
}

// Rests on the order of the enum: types from TypeA upwards count as a chosen look, anything below
// does not.
bool IsChosen(TowerInteriorType type) {
    return type >= TowerInteriorType::TypeA;
}

bool EarthquakeRuns() {
    const auto tutorial = TutorialManager::Instance();
    return tutorial && tutorial->IsTutorialPlay() && tutorial->GetCurPhase() == kEarthquakePhase;
}

// A text that does not parse gives the earliest date instead of an error, so callers need no case
// of their own for a missing start time.
DateTime ParseOrMin(const std::string& text) {
    return DateTime::Parse(text).value_or(DateTime::MinValue());
}

void SetAlpha(Ref<SkeletonGraphic> spine, float alpha) {
    if (spine) spine->SetColor(spine->GetColor().WithAlpha(alpha));
}

// Starts from the alpha the spine has now, so a fade begun halfway through another goes on without
// a jump. It needs a live spine, since it reads the colour at once.
Tween Fade(Ref<SkeletonGraphic> spine, float to, float seconds) {
    const float from = spine->GetColor().a;
    return Tween::Value(from, to, seconds,
                        Bind(spine, [](SkeletonGraphic& graphic, float alpha) { SetAlpha(graphic, alpha); }));
}

void Prepare(const TowerInteriorSpineInfo& spine) {
    spine.InteriorSpine->Reset();
    spine.InteriorSpine->SetTimeScale(1);
}

// The enumerator's own name is the skin's name in the skeletons, so renaming one would lose its
// skin. A value outside the enum gives "A".
std::string BgSkin(FloorBgType type) {
    return std::string(boost::describe::enum_to_string(type, "A"));
}

void SaveGame() {
    OffLineDataManager::Instance().SaveGameData();
}

void RefreshTowerPanel(bool isAction) {
    const auto view = TowerItemController::Instance();
    if (view && view->Tower()) view->Tower()->Refresh(isAction);
}

// AfterFinish and FloorCheck stop on true and leave the floor's celebration out, so that it does
// not open over a lesson. Placing ignores the answer.
bool TutorialStepStarts() {
    const auto tutorial = TutorialManager::Instance();
    return tutorial && tutorial->CheckTutorial(CheckType::Lobby);
}

} // namespace

// The build timer runs on the application object, so that it outlives popups and floors out of view; a slot that is
// gone reads as empty and only its record goes on.
class TowerInteriorItemTimer {
public:
    // Tower, floor and order come by value because the record must still be found when the slot is
    // gone. The first frame's wait lets the caller finish its own changes to the slot before the
    // routine reads its state.
    static Routine Run(Ref<TowerInteriorItem> slot, int tower, int floor, int order, int remaining, int batchTime) {
        co_await Wait::Frame();
        if (EarthquakeRuns() || !slot || slot->_curState == TowerInteriorState::WaitComplete) co_return;
        // A build that was over before the timer began changes the slot alone: no sound, no save.
        // Its record still says Wait, which WaitsForTap allows for by comparing the start time.
        if (remaining <= 0) {
            slot->_curState = TowerInteriorState::WaitComplete;
            slot->SetStateUI(true, false);
            co_return;
        }
        if (slot->_timerObj) slot->_timerObj->SetActive(true);
        if (slot->_clockRt) {
            // The old turn is ended and the hand set back to zero, or two tweens would drive one
            // hand. A turn takes 60 seconds, 6 degrees for each one.
            slot->_clockTurn.Kill();
            slot->_clockRt->SetRotation(0);
            slot->_clockTurn = Tween::Rotate(slot->_clockRt, -360, 60).Ease(Ease::Linear).Loops(-1);
        }
        while (true) {
            // Tested before showing: from 2 it shows 2, waits, shows 1, waits, and at 0 completes,
            // two seconds after it began and without showing a nought.
            if (remaining <= 0) {
                SoundManager::Instance().Play(FXSound::CompleteTowerObjNotice);
                if (slot) {
                    slot->_curState = TowerInteriorState::WaitComplete;
                    slot->SetStateUI(true, false);
                }
                RefreshTowerPanel(false);
                player.TowerInteriorInfo.SetState(tower, floor, order, TowerInteriorState::WaitComplete);
                SaveGame();
                co_return;
            }
            if (slot) {
                slot->ShowTime(remaining);
                if (slot->_clockRt) Tween::PunchRotation(slot->_clockRt, -10, 1, 5);
            }
            // Counts its own waits and does not look at the clock again, so small delays add up
            // until SetTimer next works the time out from the record.
            co_await Wait::RealSeconds(1);
            --remaining;
            // This ends the countdown, it does not pause it: after the earthquake the timer has to
            // be started again, as SetItem does for a slot that is building.
            if (EarthquakeRuns()) co_return;
        }
    }
};

// Looked up again on every call and possibly null, so callers test it before use.
TowerInteriorInfo* TowerInteriorItem::Record() const {
    return player.TowerInteriorInfo.GetTowerInteriorInfo(_towerIdx, _flooridx, _order);
}

// Refresh calls this again on a slot in use, so nothing may be left from the last time: derived
// flags are worked out anew, the old timer is stopped and the looks are hidden before SetItem
// shows the present one.
void TowerInteriorItem::Init(TowerInteriorInfo& info, FloorBgType bgType) {
    TowerManager& tower = TowerManager::Instance();
    _towerIdx = info.ParentIndex;
    _flooridx = info.FloorIndex;
    _order = info.Order;
    _isUnLock = info.IsUnLock;
    _curInteriorType = info.SelectType;
    _curState = info.State;
    _isDefault = tower.IsDefaultData(_order, _towerIdx);
    _batchTime = tower.GetBatchTime(_towerIdx, _flooridx, _order);
    _isSupoort = tower.IsSupport(_towerIdx, _order);
    _isWaitSuppot = info.IsWaitSupport;
    _isGetBonusReward = info.IsGetBonusReward;
    _isGetCompleteReward = info.IsGetCompleteReward;

    _data = TowerInteriorInfoUtility::GetInteriorData(_towerIdx, _order);
    _bgType = bgType;
    const TowerInfo* floor = player.TowerInfo.GetTowerInfo(_towerIdx, _flooridx);
    _isClone = floor && floor->IsClone;

    _isRecipe = false;
    _isReward = false;
    _recipeData = nullptr;
    _etcData = nullptr;
    if (_data) {
        _isRecipe = RecipeInfoUtility::IsGetRecipeItem(_data->Index);
        _etcData = TowerInteriorEtcInfoUtility::GetInteriorEtcDataByInteriorIndex(_towerIdx, _data->Index);
        if (_isRecipe) {
            _recipeData = RecipeInfoUtility::GetRecipeInfoDataByInteriorIdx(_data->Index);
            _recipeType = _recipeData ? CollectionType(_recipeData->Recipe) : CollectionType::None;
            // Narrows the meaning: from here on _isRecipe says that the object still has a recipe
            // to give, so an unlocked one, or one on a cloned floor, no longer counts.
            _isRecipe = _recipeData && !_isClone && !player.RecipeInfo.IsRecipeUnLock(_recipeData->Index);
        }
        if (_etcData) {
            _supportSoundType = SupportSoundType(_etcData->SupportSoundType);
            _supportDescription = _etcData->Description;
            _descriptionMax = _etcData->DescriptionMax;
        }
        _isReward = TowerInteriorInfoUtility::IsBonusRewardInteriorData(_towerIdx, _order, _isClone);
    }
    // Support comes only from a finished object with a look other than the default. The forced
    // flag is applied after this test, so that it wins over it.
    if (_curState != TowerInteriorState::BatchComplete || _curInteriorType == TowerInteriorType::Default) {
        _isSupoort = false;
    }
    if (_foreceSupport) _isSupoort = true;

    if (!_eventButton) _eventButton = GetNode().Get<UI::CommonButton>();
    _startDateTime = ParseOrMin(info.StartTime);

    // Default objects need no build: unless one is under way they count as unlocked and finished,
    // and the record is written to match. Order 0 takes the Default look whatever was recorded;
    // order 3 takes it only when its type is None, and keeps TypeA if that was chosen.
    if (_isDefault && !IsBuilding(_curState)) {
        if (_order < 1 || _curInteriorType == TowerInteriorType::None) _curInteriorType = TowerInteriorType::Default;
        _isUnLock = true;
        _curState = TowerInteriorState::BatchComplete;
        player.TowerInteriorInfo.SetTowerInteriorInfo(_towerIdx, _flooridx, _order, true, _curInteriorType, _curState,
                                                      _startDateTime.ToString(), _isWaitSuppot, _isGetCompleteReward,
                                                      _isGetBonusReward);
    }

    if (const auto setting = TowerModeSetting::Instance()) {
        _fadeTime = setting->FadeTime();
        _tweenCurve = setting->TweenCurve();
        _reverseTimeScale = setting->ReverseTimeScale();
    }
    StopTimer();
    // Has to come before SetItem: for a slot that is not building this also stops the timer, and
    // SetItem starts the new one for a slot that is.
    SetStateUI(IsBuilding(_curState), false);

    if (HasPlaceholder()) {
        _defaultInfo.InteriorObj->SetActive(false);
        Prepare(_defaultInfo);
        // Finishing fades the placeholder out to zero, so it is brought back to full alpha here,
        // or a slot that returns to its default look would stay invisible.
        Fade(_defaultInfo.InteriorSpine, 1, _fadeTime);
        KVRTUtility::SpineUtility::SetAnimationSkin(_defaultInfo.InteriorSpine, _defaultSkin);
    }
    for (const auto& spine : _spineInfoList) {
        spine.InteriorObj->SetActive(false);
        Prepare(spine);
        // Only a starting skin: ShowSpine replaces it with the floor's background skin where the
        // skeleton has one.
        KVRTUtility::SpineUtility::SetAnimationSkin(spine.InteriorSpine, _dustOnSkin);
    }
    SetItem(_curInteriorType, _curState, _isUnLock);
}

// Keeps the background of the last Init. Until the first tutorial phase is complete, or without a
// record, the slot stays as it is.
void TowerInteriorItem::Refresh() {
    if (!TutorialManager::IsPhaseComplete(1)) return;
    if (TowerInteriorInfo* info = Record()) Init(*info, _bgType);
}

void TowerInteriorItem::Release() {
    StopTimer();
    ReturnIcons();
}

// Ends the tweens and gives the icons back, but unlike Release it does not call StopTimer: the
// countdown runs on the application object and still has the record to complete.
void TowerInteriorItem::OnDestroy() {
    _clockTurn.Kill();
    _markerPulse.Kill();
    ReturnIcons();
}

void TowerInteriorItem::ActiveIcon(bool active) {
    for (const auto* handle : {&_recipeWrapper, &_rewardWrapper}) {
        if (const auto icon = handle->Value()) icon->GetNode().SetActive(active);
    }
    if (const auto bubble = GetSupportItem()) bubble->GetNode().SetActive(active);
}

// The pointers lead into _spineInfoList and hold only while that list is unchanged, so use them at
// once and do not keep them over a wait. One type may have several spines, or none.
std::vector<const TowerInteriorSpineInfo*> TowerInteriorItem::SpinesOf(TowerInteriorType type) const {
    std::vector<const TowerInteriorSpineInfo*> found;
    for (const auto& spine : _spineInfoList) {
        if (spine.InteriorType == type) found.push_back(&spine);
    }
    return found;
}

void TowerInteriorItem::ShowSpine(const TowerInteriorSpineInfo& spine, std::string_view animation, bool loop) {
    spine.InteriorObj->SetActive(true);
    if (spine.InteriorSpine->Data() && spine.InteriorSpine->Data()->FindSkin(BgSkin(_bgType))) {
        KVRTUtility::SpineUtility::SetAnimationSkin(spine.InteriorSpine, BgSkin(_bgType));
    }
    KVRTUtility::SpineUtility::SetAnimation(spine.InteriorSpine, 0, animation, loop);
}

void TowerInteriorItem::HideAllObjects() {
    if (HasPlaceholder()) _defaultInfo.InteriorObj->SetActive(false);
    for (const auto& spine : _spineInfoList) spine.InteriorObj->SetActive(false);
}

std::shared_ptr<SkeletonData> TowerInteriorItem::GetSkeletonData(TowerInteriorType type) const {
    const auto spines = SpinesOf(type);
    return spines.empty() ? nullptr : spines.front()->InteriorSpine->Data();
}

void TowerInteriorItem::SetItem(TowerInteriorType type, TowerInteriorState state, bool isUnLock, int, bool) {
    _curInteriorType = type;
    _curState = state;
    _isUnLock = isUnLock;
    // A locked slot stores its values and shows nothing, since Init has hidden the looks already.
    if (!isUnLock) return;

    if (type == TowerInteriorType::Default && HasPlaceholder()) {
        ShowSpine(_defaultInfo, "Idle", true);
    } else if (IsBuilding(state)) {
        SetTimer();
        for (const auto* spine : SpinesOf(type)) ShowSpine(*spine, "Outline", true);
    } else if (state == TowerInteriorState::BatchComplete) {
        // A finished object shows the first spine of its type alone, while a build outlines all of
        // them.
        if (const auto spines = SpinesOf(type); !spines.empty()) ShowSpine(*spines.front(), "Idle", true);
        // Catches up for an object that is recorded as finished while its recipe is still locked.
        // The count of ads left is passed back as it was, where AfterFinish sets it to zero.
        if (_isRecipe && _recipeData && !player.RecipeInfo.IsRecipeUnLock(_recipeData->Index)) {
            UnlockRecipe(player.RecipeInfo.GetOrAddRecipeInfo(_recipeData->Index).RemainAdCount);
        }
        SetStateUI(false, false);
    }
}

// The player may own the look already (bought, or crafted in the tutorial): that stays.
void TowerInteriorItem::UnlockRecipe(int remainAdCount) {
    const RecipeInfo& owned = player.RecipeInfo.GetOrAddRecipeInfo(_recipeData->Index);
    player.RecipeInfo.SetRecipeInfo(_recipeData->Index, true, owned.IsComplete, owned.IsLike, true,
                                    GameClock::Now().ToString(), remainAdCount);
}

void TowerInteriorItem::ShowRecipeIcon() {
    const auto view = TowerItemController::Instance();
    // A wrapper that is already filled ends this here, so repeated badge updates do not take a
    // second icon from the pool. The sign is needed because PlaceMarks measures from it.
    if (!view || !view->RecipeIconItemPool() || !_stateImg || _recipeWrapper) return;
    _recipeWrapper = view->RecipeIconItemPool()->Take();
    const Ref<SkeletonGraphic> icon = _recipeWrapper.Value();
    const char* skin = _recipeType == CollectionType::Thema      ? "Theme"
                       : _recipeType == CollectionType::NoteSkin ? "Tile"
                                                                 : "";
    KVRTUtility::SpineUtility::SetAnimationSkin(icon, skin);
    KVRTUtility::SpineUtility::SetAnimation(icon, 0, "Jump", true);
    PlaceMarks();
    icon->GetNode().SetActive(true);
}

// The recipe's and the bonus's marks stand by the slot's sign, wherever its badges stand: over it, or, where many wait
// and the label goes on short lines beside the sign, beside it on its other side, at its foot, which takes less of a
// crowded room's height. There a quarter of each lies over the sign's edge: two labels side by side, signs inwards,
// would otherwise close the row with their marks, and leave no way between them for a line from a label above.
void TowerInteriorItem::PlaceMarks() {
    if (!_stateImg) return;
    const Node& sign = _stateImg->GetNode();
    const bool beside = !_compactFor.empty() && _remaindTime && sign.Parent();
    const Vec2 over = Vec2(sign.Position()) + _recipeOffset;
    // The side away from the label: with the sign to the right of the label the marks go further
    // right, otherwise left.
    const float side = beside && sign.AnchoredPosition().x > _remaindTime->GetNode().AnchoredPosition().x ? 1.f : -1.f;
    for (const auto& wrapper : {&_recipeWrapper, &_rewardWrapper}) {
        const Ref<SkeletonGraphic> icon = wrapper->Value();
        if (!icon) continue;
        Node& mark = icon->GetNode();
        if (!beside) {
            mark.SetPosition(over);
            continue;
        }
        // Measured unpulsed: the sign of one that is done grows and shrinks.
        const Vec2 scale = sign.Parent()->WorldScale();
        const Vec2 half = sign.Size() * scale / 2.f;
        const float markHalf = mark.Size().x * mark.WorldScale().x / 2;
        // With a sign 60 wide and a mark 40 wide, the mark's centre lies 30 + 10 = 40 from the
        // sign's. It then reaches from 20 to 60, and 10 of its 40, a quarter, lie over the sign.
        mark.SetPosition(Vec2{sign.Position().x + side * (half.x + markHalf / 2), sign.Position().y - half.y});
    }
}

void TowerInteriorItem::SetCompactLabel(bool compact) {
    constexpr float kRoom = 16, kLine = 1.2f, kLines = 3 * kLine;
    if (!_remaindTime) return;
    const std::string& text = _remaindTime->GetText();
    // _compactFor holds the text the short lines were measured for, and is empty while the label
    // is on one line. The same text again costs nothing, a changed one is measured anew, and an
    // empty text is never laid out compactly.
    if (compact ? _compactFor == text : _compactFor.empty()) return;
    Node& label = _remaindTime->GetNode();
    // Remembered once, before the first change. Both layouts are worked out from this place, so
    // switching back and forth does not make the label drift.
    if (!_labelPlace) _labelPlace = {label.AnchoredPosition(), label.SizeDelta()};
    const auto [at, size] = *_labelPlace;
    _compactFor = compact ? text : std::string();
    Vec2 box = size;
    if (compact) {
        // Its words end at blanks, or, in a language written without them, at zero-width spaces.
        constexpr std::string_view kWordEnd = "\u200B";
        float widest = 0;
        // For "Tap to place!", 13 bytes long, the words start at 0, 4 and 7. The last ends at 13,
        // which moves from to 14 and ends the loop; the widest of the three sets the width.
        for (std::size_t from = 0; from <= text.size();) {
            const std::size_t blank = text.find(' ', from), end = text.find(kWordEnd, from);
            const std::size_t to = std::min({blank, end, text.size()});
            const std::string_view word = std::string_view(text).substr(from, to - from);
            widest = std::max(widest, _remaindTime->Measure(word, _remaindTime->FontSize()).x);
            // A zero-width space is several bytes long in the text, so its whole length is
            // skipped; a step of one would start the next word inside the character.
            from = to + (to == end ? kWordEnd.size() : 1);
        }
        // Tall enough for three lines, so that none has to shrink.
        box = {std::min(size.x, widest + kRoom), std::max(size.y, _remaindTime->FontSize() * kLines)};
    }
    // The edge by its sign stays where it was, and so does its first line: the lines below it keep clear of the
    // marks over the sign.
    const float away = _stateImg && _stateImg->GetNode().AnchoredPosition().x > at.x ? -1.f : 1.f;
    // At font size 20 a line takes 24 and three take 72. A box of that height goes down by (72 -
    // 24) / 2 = 24, which leaves its first line where the single line stood.
    const float lower = compact ? (box.y - _remaindTime->FontSize() * kLine) / 2 : 0;
    _remaindTime->SetAlignment(compact ? Align::Top : away < 0 ? Align::Right : Align::Left);
    label.SetSizeDelta(box);
    // Say the width shrinks from 200 to 120 with the sign on the left: the centre moves 40 to the
    // left, and the box's left edge stays 100 from the old centre.
    label.SetAnchoredPosition(at - Vec2{away * (size.x - box.x) / 2, lower});
    PlaceMarks();
}

std::vector<Ref<SkeletonGraphic>> TowerInteriorItem::ShownMarks() const {
    std::vector<Ref<SkeletonGraphic>> shown;
    for (const auto& wrapper : {&_recipeWrapper, &_rewardWrapper}) {
        if (const Ref<SkeletonGraphic> icon = wrapper->Value(); icon && icon->GetNode().IsActive()) {
            shown.push_back(icon);
        }
    }
    return shown;
}

// Goes by each look's own switch, whether or not the slot is in view. BuildSpot shows its mark
// exactly while this list is empty.
std::vector<Ref<SkeletonGraphic>> TowerInteriorItem::ShownLooks() const {
    std::vector<Ref<SkeletonGraphic>> shown;
    if (HasPlaceholder() && _defaultInfo.InteriorObj->IsActiveSelf()) shown.push_back(_defaultInfo.InteriorSpine);
    for (const auto& look : _spineInfoList) {
        if (look.InteriorObj && look.InteriorObj->IsActiveSelf()) shown.push_back(look.InteriorSpine);
    }
    return shown;
}

void TowerInteriorItem::ShowBonusIcon() {
    const auto view = TowerItemController::Instance();
    if (!view || !view->RewardIconItemPool() || !_stateImg || _rewardWrapper) return;
    _rewardWrapper = view->RewardIconItemPool()->Take();
    const Ref<SkeletonGraphic> icon = _rewardWrapper.Value();
    KVRTUtility::SpineUtility::SetAnimation(icon, 0, "Jump", true);
    PlaceMarks();
    icon->GetNode().SetActive(true);
}

// The exchange leaves both wrappers empty, so the icons are released once and the slot may take
// new ones later.
void TowerInteriorItem::ReturnIcons() {
    std::exchange(_recipeWrapper, {}).Release();
    std::exchange(_rewardWrapper, {}).Release();
}

// SetBadges leaves early for a slot that waits, so the support layer is told here, after either
// way out, to keep its bubbles clear of the badges as they now stand.
void TowerInteriorItem::SetStateUI(bool isWait, bool isCopy) {
    SetBadges(isWait, isCopy);
    if (const auto view = TowerItemController::Instance(); view && view->TowerSuportUI()) {
        view->TowerSuportUI()->KeepClearOfBadges(_towerIdx, _flooridx);
    }
}

void TowerInteriorItem::SetBadges(bool isWait, bool isCopy) {
    _markerPulse.Kill();
    // A pulse stopped halfway leaves the sign somewhere between 1 and 1.2 of its size, and the
    // next pulse would start from there.
    if (_stateImg) _stateImg->GetNode().SetScale(1.f);
    if (isWait) {
        if (_remaindTime) _remaindTime->SetEnabled(true);
        if (_timerObj) _timerObj->SetActive(true);
        // The words and the sprite both follow _curState, so a caller that moves the slot to
        // WaitComplete has to set that before it calls SetStateUI.
        if (_curState == TowerInteriorState::WaitComplete) {
            if (_timerObj) _timerObj->SetActive(false);
            if (_remaindTime) _remaindTime->SetLanguage("TOWER_OBJ_TAP");
            if (_stateImg) {
                _markerPulse = Tween::Scale(_stateImg->GetNode(), kMarkerPulse, 0.5f)
                                   .Ease(Ease::OutQuad)
                                   .Loops(-1, LoopType::Yoyo);
            }
        }
        if (_stateImg) {
            _stateImg->SetEnabled(true);
            _stateImg->GetNode().SetActive(true);
            if (const auto view = TowerItemController::Instance()) _stateImg->SetSprite(view->GetSprite(_curState));
        }
        if (_isRecipe) ShowRecipeIcon();
        if (_curInteriorType != TowerInteriorType::Default && HasUntakenBonus()) ShowBonusIcon();
        return;
    }
    if (_stateImg) {
        _stateImg->SetSprite(nullptr);
        _stateImg->SetEnabled(false);
    }
    if (_remaindTime) {
        _remaindTime->SetText("");
        _remaindTime->SetEnabled(false);
    }
    if (_timerObj) _timerObj->SetActive(false);
    // Clearing the badges also ends the countdown, so do not call this with isWait false for a
    // slot that is still meant to build.
    StopTimer();
    ReturnIcons();
    // ReturnIcons has just given both marks back. The bonus mark is taken again for a finished
    // object whose bonus still waits, but not for a preview copy.
    if (!isCopy && IsChosen(_curInteriorType) && _curState == TowerInteriorState::BatchComplete && HasUntakenBonus()) {
        ShowBonusIcon();
    }
}

void TowerInteriorItem::ShowTime(int remaining) {
    if (_remaindTime) _remaindTime->SetText(DateTimeExtension::ClockText(remaining));
    // The share of time left: 30 seconds of 120 fill a quarter. A build time of zero gives an
    // empty gauge instead of a division by zero.
    if (_gauageImg) _gauageImg->SetFillAmount(_batchTime > 0 ? float(remaining) / float(_batchTime) : 0);
}

// A build whose time has run out counts as well, although its state still says Wait until the
// timer gets its turn. That is why the start time is compared here.
bool TowerInteriorItem::WaitsForTap() const {
    if (_curState == TowerInteriorState::WaitComplete) return true;
    if (_curState != TowerInteriorState::Wait || _curInteriorType < TowerInteriorType::TypeA) return false;
    const TowerInteriorInfo* info = Record();
    return GameData::SecondsSince(ParseOrMin(info ? info->StartTime : std::string())) >= _batchTime;
}

void TowerInteriorItem::SetTimer() {
    const TowerInteriorInfo* info = Record();
    const DateTime start = ParseOrMin(info ? info->StartTime : std::string());
    const int elapsed = GameData::SecondsSince(start);
    // With a build time of 600, 450 seconds gone leave 150; 700 gone leave 0, not a negative time,
    // and the timer then goes straight to the tap prompt.
    const int remaining = elapsed < _batchTime ? _batchTime - elapsed : 0;
    StopTimer();
    _timerProcess = GameManager::Instance().StartTask(
        TowerInteriorItemTimer::Run(this, _towerIdx, _flooridx, _order, remaining, _batchTime));
    // A build that is over shows its tap prompt, not a time of nought.
    if (_curState == TowerInteriorState::Wait && remaining > 0) ShowTime(remaining);
}

// Run before each new countdown, so that two of them never count for one slot, and the hand does
// not go on turning without one.
void TowerInteriorItem::StopTimer() {
    _timerProcess.Stop();
    _clockTurn.Kill();
}

void TowerInteriorItem::PlayIntro(TowerInteriorType type) {
    for (const auto* spine : SpinesOf(type)) {
        spine->InteriorObj->SetActive(true);
        KVRTUtility::SpineUtility::SetAnimation(
            spine->InteriorSpine, 0, "Intro", false,
            {.complete = Bind(this, [spine = spine->InteriorSpine](TowerInteriorItem& self) {
                 KVRTUtility::SpineUtility::AddAnimation(spine, 0, "Idle", true);
                 self.ClearGuard();
             })});
    }
}

// Placing a bought object starts its build.
void TowerInteriorItem::CreateItem(TowerInteriorType type, Action<> complete) {
    GetNode().SetActive(true);
    _curInteriorType = type;
    // The default look has nothing to build: no timer starts, and the completion runs before this
    // returns.
    if (type == TowerInteriorType::Default) {
        if (HasPlaceholder()) {
            _defaultInfo.InteriorObj->SetActive(true);
            KVRTUtility::SpineUtility::SetAnimation(_defaultInfo.InteriorSpine, 0, "Intro", false);
            KVRTUtility::SpineUtility::AddAnimation(_defaultInfo.InteriorSpine, 0, "Idle", true);
        }
        if (complete) complete();
        return;
    }
    _isUnLock = true;
    GameManager::Instance().StartTask(Placing(this, type, std::move(complete)));
}

Routine TowerInteriorItem::Placing(Ref<TowerInteriorItem> self, TowerInteriorType type, Action<> complete) {
    co_await Wait::Frame();
    // The slot can go during the frame's wait. The completion still runs, so a caller that waits
    // for it is not left hanging.
    if (!self) {
        if (complete) complete();
        co_return;
    }
    TowerInteriorItem& slot = *self;
    slot._curState = TowerInteriorState::Wait;
    // The build was recorded with its price, when it was paid for; this shows it.
    const TowerInteriorInfo* info = slot.Record();
    // Falls back to the present time when the record is missing, is not in Wait or holds a start
    // time that does not parse.
    const auto started =
        info && info->State == TowerInteriorState::Wait ? DateTime::Parse(info->StartTime) : std::nullopt;
    slot._startDateTime = started.value_or(GameClock::Now());
    // Always on the application object, even for a slot that is out of view.
    slot.StopTimer();
    slot._timerProcess = GameManager::Instance().StartTask(TowerInteriorItemTimer::Run(
        self, slot._towerIdx, slot._flooridx, slot._order, slot._batchTime, slot._batchTime));
    // The timer waits a frame before it shows anything, so the full time is put up here, or the
    // label would stay on its old text until then.
    slot.ShowTime(slot._batchTime);
    if (slot.HasPlaceholder()) {
        slot._defaultInfo.InteriorObj->SetActive(false);
        KVRTUtility::SpineUtility::StopAnimation(slot._defaultInfo.InteriorSpine);
    }
    for (const auto* spine : slot.SpinesOf(type)) {
        slot.ShowSpine(*spine, "Outline", true);
        // Fade starts from the alpha it finds, so the outline has to be made transparent first to
        // appear gradually.
        SetAlpha(spine->InteriorSpine, 0);
        Fade(spine->InteriorSpine, 1, slot._fadeTime);
        // The badges come up when the little jump is over. A type without spines has no jump to
        // wait for, and so gets them directly below.
        Tween::PunchScale(spine->InteriorObj, {0.2f, 0.2f}, 0.2f, 10)
            .OnComplete(Bind(self, [](TowerInteriorItem& item) { item.SetStateUI(true, false); }));
    }
    if (slot.SpinesOf(type).empty()) slot.SetStateUI(true, false);

    if (complete) complete();
    if (player.IsFirstDay()) {
        AnalyticsManager::Instance().LogEvent(
            fmt::format("FirstDay_OBJ_Start_{:04}", TowerManager::Instance().GetTotalSettingtemCount()));
    }
    TutorialStepStarts();
}

void TowerInteriorItem::BatchComplete() {
    // Whether a placeholder has to fade out is settled here. ImmdiateTime passes false instead,
    // and its finish goes straight to the intro.
    GameManager::Instance().StartTask(Finishing(this, _curInteriorType, HasPlaceholder(), [] {
        RefreshTowerPanel(true);
        SaveGame();
    }));
}

void TowerInteriorItem::ImmdiateTime(TowerInteriorType type, Action<> complete) {
    // Stops the countdown now and not a frame later in Finishing, so that it cannot run out in
    // between and put the slot into WaitComplete.
    SetStateUI(false, false);
    _curInteriorType = type;
    player.TowerInteriorInfo.SetSelectType(_towerIdx, _flooridx, _order, type);
    GameManager::Instance().StartTask(Finishing(this, _curInteriorType, false, std::move(complete)));
}

Routine TowerInteriorItem::Finishing(Ref<TowerInteriorItem> self, TowerInteriorType type, bool hasPlaceholder,
                                     Action<> complete) {
    co_await Wait::Frame();
    if (!self) {
        if (complete) complete();
        co_return;
    }
    TowerInteriorItem& slot = *self;
    // Comes before the change of state on purpose: SetBadges puts the bonus mark back only for
    // BatchComplete, and would otherwise bring it up again just before AfterFinish opens the box.
    slot.SetStateUI(false, false);
    slot._curState = TowerInteriorState::BatchComplete;
    // A finish that was bought is recorded already, with its price.
    const TowerInteriorInfo* record = slot.Record();
    if (!record || record->State != TowerInteriorState::BatchComplete) {
        TowerManager::Instance().RecordFinish(slot._towerIdx, slot._flooridx, slot._order, type);
    }

    if (hasPlaceholder) {
        // The new look waits until the placeholder has faded. The completion and the rewards below
        // do not wait for it, so they may run while the fade is still going.
        Fade(slot._defaultInfo.InteriorSpine, 0, slot._fadeTime)
            .Ease(slot._tweenCurve)
            .OnComplete(Bind(self, [type](TowerInteriorItem& item) {
                item._defaultInfo.InteriorObj->SetActive(false);
                KVRTUtility::SpineUtility::StopAnimation(item._defaultInfo.InteriorSpine);
                SoundManager::Instance().Play(FXSound::CompleteTowerObj);
                item.PlayIntro(type);
            }));
    } else {
        SoundManager::Instance().Play(FXSound::CompleteTowerObj);
        slot.PlayIntro(type);
    }
    if (complete) complete();

    slot.StartSupport();
    if (const auto lobby = LobbyScene::Current()) {
        lobby->CheckDahshBoardNotice();
        // The first tower's last object opens the marble board, whatever follows: the floor's celebration, or a
        // lesson that starts in its place.
        lobby->RefreshMarbleButton();
    }
    co_await AfterFinish(self);
}

void TowerInteriorItem::StartSupport() {
    if (!_data || !_data->Support) return;
    _isSupoort = true;
    if (const auto view = TowerItemController::Instance()) view->SetTowerSupport(_towerIdx, _flooridx);
}

// What a finished object brings: its recipe, its bonus box, or the floor's celebration.
Routine TowerInteriorItem::AfterFinish(Ref<TowerInteriorItem> self) {
    TowerInteriorItem& slot = *self;
    if (slot._isRecipe && slot._recipeData) {
        slot.UnlockRecipe(0);
        // Cleared as soon as the recipe is unlocked, so that a later badge update does not show
        // its mark again.
        slot._isRecipe = false;
        std::exchange(slot._recipeWrapper, {}).Release();
        co_await Wait::Seconds(kRewardDelay);
        // slot refers to the object behind self, so it must not be touched after a wait until self
        // has been tested.
        if (!self) co_return;
        const CollectionType kind = slot._recipeType;
        // The floor check goes along as the end of the recipe's flight, so the celebration does
        // not open over it. Without a view there is no flight, and the check runs at once.
        Action<> flyRecipe = Bind(self, [kind](TowerInteriorItem& item) {
            if (const auto view = TowerItemController::Instance()) {
                view->GetRecipe(kind, Bind(item, &TowerInteriorItem::FloorCheck));
            } else {
                item.FloorCheck();
            }
        });
        // With a bonus as well, the box goes first. The recipe flies once the bonus is taken, and
        // also when the box is refused.
        if (slot.HasUntakenBonus()) {
            slot.OpenBonusBox(Bind(self,
                                   [flyRecipe](TowerInteriorItem& item, bool accepted) {
                                       if (!accepted) return;
                                       item.TakeBonus();
                                       flyRecipe();
                                   }),
                              Bind(self, [flyRecipe](TowerInteriorItem& item) {
                                  flyRecipe();
                                  item.ClearGuard();
                              }));
        } else {
            flyRecipe();
        }
        co_return;
    }
    if (slot.HasUntakenBonus()) {
        co_await Wait::Seconds(kRewardDelay);
        if (!self) co_return;
        // Set when the player confirms in the box; a refusal reported after that is ignored, so
        // the floor is not checked twice. It is shared because the callbacks outlive this routine.
        auto confirmed = std::make_shared<bool>(false);
        slot.OpenBonusBox(Bind(self,
                               [](TowerInteriorItem& item, bool accepted) {
                                   if (!accepted) return;
                                   item.TakeBonus();
                                   item.FloorCheck();
                               }),
                          Bind(self,
                               [confirmed](TowerInteriorItem& item) {
                                   if (*confirmed) return;
                                   item.FloorCheck();
                                   item.ClearGuard();
                               }),
                          [confirmed] { *confirmed = true; });
        co_return;
    }
    // Neither recipe nor bonus: a lesson that is due takes precedence, and the celebration opens
    // only when the whole floor is finished.
    if (TutorialStepStarts()) co_return;
    const auto view = TowerItemController::Instance();
    if (!view || !view->IsBatchCompleteTower(slot._towerIdx, slot._flooridx)) co_return;
    co_await Wait::Seconds(kRewardDelay);
    if (const auto still = TowerItemController::Instance()) still->OpenFloorCompletePop(slot._towerIdx, slot._flooridx);
}

// The record and the slot's own flag change together, since the flag is what the slot reads until
// the next Init. Saving at once means that a restart finds the bonus taken.
void TowerInteriorItem::TakeBonus() {
    if (_data) player.TowerInteriorInfo.SetBonusReward(_data->TowerIndex, _flooridx, _data->Order, true);
    std::exchange(_rewardWrapper, {}).Release();
    _isGetBonusReward = true;
    SaveGame();
}

void TowerInteriorItem::FloorCheck() {
    if (TutorialStepStarts()) return;
    const auto view = TowerItemController::Instance();
    if (!view || !view->IsBatchCompleteTower(_towerIdx, _flooridx)) return;
    // Not on this object: the box or recipe before it may have ended while the player was on another page.
    CommonUtility::InvokeDelay(Bind(this,
                                    [](TowerInteriorItem& self) {
                                        if (const auto tower = TowerItemController::Instance()) {
                                            tower->OpenFloorCompletePop(self._towerIdx, self._flooridx);
                                        }
                                    }),
                               kFloorCheckDelay);
}

// A second finished object waits while a box is open, so that the open box keeps its content.
void TowerInteriorItem::OpenBonusBox(Action<bool> accepted, Action<> refused, Action<> confirmed) {
    GameManager::Instance().StartTask(BoxTurn(this, std::move(accepted), std::move(refused), std::move(confirmed)));
}

Routine TowerInteriorItem::BoxTurn(Ref<TowerInteriorItem> self, Action<bool> accepted, Action<> refused,
                                   Action<> confirmed) {
    while (_isTowerBoxOpen) co_await Wait::Frame();
    const auto topBar = CommonTopUIPopup::Instance();
    // After the wait the slot or the top bar may be gone. The refusal is reported only to a slot
    // that still lives, and the turn is not taken.
    if (!self || !topBar) {
        if (self && refused) refused();
        co_return;
    }
    TowerManager::Instance().FillRewardBox(self->_towerIdx, self->_flooridx, self->_order);
    // Nothing is awaited between leaving the loop and setting this, so two routines that waited
    // cannot both take the turn. The box is filled only now because its content is shared.
    _isTowerBoxOpen = true;
    topBar->OnOpenBonusBoxPop(
        ADManager::RewardAdType::TowerRewardBox,
        [accepted](bool result) {
            // The turn is given back before the callback runs, and also without a callback, so
            // whatever it starts can open the next box.
            _isTowerBoxOpen = false;
            if (accepted) accepted(result);
        },
        [refused] {
            _isTowerBoxOpen = false;
            if (refused) refused();
        },
        0, false, {}, std::move(confirmed));
}

void TowerInteriorItem::OnCliclEvent() {
    if (_playBtnOneTimePushCheck) return;
    TowerManager& tower = TowerManager::Instance();
    const auto view = TowerItemController::Instance();
    if (tower.IsSwapMode) {
        // In swap mode a tap does nothing else: only a finished object with a chosen look can be
        // picked, and others ignore it instead of falling through to the cases below.
        if (_curState != TowerInteriorState::BatchComplete || _curInteriorType == TowerInteriorType::Default) return;
        _swapProcess.Stop();
        _swapProcess = {};
        _isReadySwap = true;
        if (view) {
            view->SetTowerUI(_order, _towerIdx, _flooridx, _curInteriorType, TowerUIType::Swap, false,
                             TowerInteriorType::TypeA);
        }
        return;
    }
    // A support bubble over the object takes the tap first, so the object's own action needs
    // another one.
    if (const auto bubble = GetSupportItem()) {
        bubble->OnGetReward();
        return;
    }
    if (!IsChosen(_curInteriorType)) return;
    switch (_curState) {
        case TowerInteriorState::WaitComplete:
            // Finishing changes the state a frame later at the earliest. The guard goes up now, so
            // a second tap in between does not finish the object twice.
            _playBtnOneTimePushCheck = true;
            BatchComplete();
            break;
        case TowerInteriorState::Wait:
            if (view) {
                view->SetTowerUI(_order, _towerIdx, _flooridx, _curInteriorType, TowerUIType::Immediate, false,
                                 TowerInteriorType::TypeA);
            }
            break;
        case TowerInteriorState::BatchComplete:
            // A finished object answers a tap only while its bonus is untaken. The guard goes up
            // for the time the box is open, and ClearGuard is called whichever way the box ends.
            if (!HasUntakenBonus()) break;
            _playBtnOneTimePushCheck = true;
            OpenBonusBox(Bind(this,
                              [](TowerInteriorItem& self, bool accepted) {
                                  if (accepted) self.TakeBonus();
                                  self.ClearGuard();
                              }),
                         Bind(this, &TowerInteriorItem::ClearGuard));
            break;
        default: break;
    }
}

void TowerInteriorItem::SetAnimation(bool isLobby) {
    // Order 0 and below is always the default look and needs no unlocking, even if Init has not
    // run yet.
    if (_order <= 0) {
        _isUnLock = true;
        _curInteriorType = TowerInteriorType::Default;
    }
    if (!TutorialManager::IsPhaseComplete(1) || !_isUnLock) return;
    auto entrance = [&](const TowerInteriorSpineInfo& spine) {
        spine.InteriorObj->SetActive(true);
        if (spine.InteriorSpine->Data() && spine.InteriorSpine->Data()->FindSkin(BgSkin(_bgType))) {
            KVRTUtility::SpineUtility::SetAnimationSkin(spine.InteriorSpine, BgSkin(_bgType));
        }
        // The intro plays only on entering the lobby and only if the skeleton has one; otherwise
        // the look goes straight to its idle loop. Slots that are still building are left out
        // below and keep their outline.
        if (isLobby && KVRTUtility::SpineUtility::IsValidAnimationNmae(spine.InteriorSpine, "Intro")) {
            KVRTUtility::SpineUtility::SetAnimation(spine.InteriorSpine, 0, "Intro", false);
            KVRTUtility::SpineUtility::AddAnimation(spine.InteriorSpine, 0, "Idle", true);
        } else {
            KVRTUtility::SpineUtility::SetAnimation(spine.InteriorSpine, 0, "Idle", true);
        }
    };
    if (_curInteriorType == TowerInteriorType::Default) {
        if (HasPlaceholder()) entrance(_defaultInfo);
    } else if (_curState == TowerInteriorState::BatchComplete) {
        for (const auto* spine : SpinesOf(_curInteriorType)) entrance(*spine);
    }
}

Ref<TowerSupportItem> TowerInteriorItem::GetSupportItem() const {
    const auto view = TowerItemController::Instance();
    const auto layer = view ? view->TowerSuportUI() : nullptr;
    return layer ? layer->GetSupportItem(_flooridx, _order) : nullptr;
}

} // namespace KVRT
