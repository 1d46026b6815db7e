/*
 * Runs the tower's checklist popup: one row for each object of a floor, with paging between
 * floors. OpenPop picks the floor, waits for the icon atlas if needed, and RefreshPopUp then loads
 * the rows and scrolls to one that waits for a tap. Each row works out its state from the player's
 * record, and a tap acts on that state: claim, place, finish early or start building. Claims from
 * one row or from all of them go through TakeCompleteReward, which collects, and GrantRewards,
 * which pays out and reloads the list.
 */
#include "tower/panel/tower_dash_board_item.h"

#include "data/play_data/play_data_manager.h"
#include "data/queries/language_utility.h"
#include "data/queries/tower_queries.h"
#include "data/state/data_manager.h"
#include "data/state/timers.h"
#include "engine/assets/atlas.h"
#include "engine/canvas/image.h"
#include "gamemode/popups/ticket_boost_display.h"
#include "lobby/scene/lobby_scene.h"
#include "lobby/scene/lobby_scroll_controller.h"
#include "tower/model/tower_manager.h"
#include "tower/panel/tower_ui.h"
#include "tower/panel/tower_view_link.h"
#include "ui/goods/goods_get_manager.h"
#include "ui/popup/tween_animation_utility.h"
#include "ui/util/spine_utility.h"
#include "ui/widgets/common_text.h"

namespace KVRT {
namespace {

using State = TowerInteriorState;

// Levels count from 1 and the list from 0, so level 3 is floors[2]. Levels outside the list, 0
// included, give null, which callers have to check. The pointer leads into the player's own list:
// use it at once and don't store it.
const GameData::TowerInfo* FloorAt(int level) {
    const auto& floors = DataManager::PlayerInfo.TowerInfo.TowerInfoList();
    return level >= 1 && level <= int(floors.size()) ? &floors[level - 1] : nullptr;
}

// A level without a floor has nothing to claim.
bool HasRewardToClaim(int level) {
    const auto* floor = FloorAt(level);
    return floor && DataManager::PlayerInfo.TowerInteriorInfo.IsCompleteReward(floor->Index, floor->FloorIndex);
}

bool IsWaitingForTap(int level) {
    const auto* floor = FloorAt(level);
    return floor && TowerManager::Instance().IsWaitingForTap(floor->Index, floor->FloorIndex);
}

// What an arrow's dot tells of the floor it leads to.
bool NeedsThePlayer(int level) {
    return HasRewardToClaim(level) || IsWaitingForTap(level);
}

// The current floor, unless an object built on another waits there for its tap and none does here: the list opens
// on the nearest such floor, where its row places it.
int LevelToOpen() {
    const int current = DataManager::PlayerInfo.FloorLevel;
    const auto& model = TowerManager::Instance();
    // Only a result above 0 counts as a level; otherwise the current floor is used.
    const int waiting =
        TowerManager::NearestLevelWith(current, [&model](const auto& slot) { return model.IsWaitingForTap(slot); });
    return waiting > 0 ? waiting : current;
}

// A floor without a record counts as no clone, so its rows use the normal cost and build time.
bool IsCloneFloor(int tower, int floor) {
    const auto* record = DataManager::PlayerInfo.TowerInfo.GetTowerInfo(tower, floor);
    return record && record->IsClone;
}

void CloseAsEvent() {
    if (const auto lobby = LobbyScene::Current()) lobby->CloseDashBoard(true);
}

} // namespace

// The rows.

void TowerDashBoardScrollController::LoadData(int towerIdx, int floorIdx) {
    _tableData.clear();
    // Kept so that claiming all rewards can reload this same floor afterwards.
    _curTowerIndex = towerIdx;
    _curFloorIndex = floorIdx;
    if (_allGetcompleteRewardBtn) {
        _allGetcompleteRewardBtn->SetActive(
            DataManager::PlayerInfo.TowerInteriorInfo.IsCompleteReward(towerIdx, floorIdx));
    }
    for (const auto* row : TowerInteriorInfoUtility::GetTowerInteriorsData(towerIdx)) {
        // Table rows with order 0 or below are not listed.
        if (row->Order > 0) _tableData.push_back({towerIdx, floorIdx, row});
    }
    UpdateContents();
}

// Brings the first waiting row into view, or the top of the list if none waits. It searches
// _tableData, so LoadData has to run first.
void TowerDashBoardScrollController::ShowWaitingRow() {
    const auto waits = [](const TowerDashBoardScrollItemInfo& info) {
        const auto* record = DataManager::PlayerInfo.TowerInteriorInfo.GetTowerInteriorInfo(
            info.TowerIndex, info.FloorIndex, info.interiorInfo->Order);
        return record && TowerManager::Instance().IsWaitingForTap(*record);
    };
    const auto row = std::ranges::find_if(_tableData, waits);
    const Ref<ScrollRect> scroll = CachedScrollRect();
    if (!scroll || !scroll->content) return;
    // A fling still in motion would carry the content away from the position set next.
    scroll->StopMovement();
    scroll->content->SetAnchoredPosition(
        {0, row == _tableData.end() ? 0 : GetContentRectPos(int(row - _tableData.begin()))});
}

// Checks one slot and adds its rewards to the claim, without changing the player's data;
// GrantRewards does that. It returns false if the slot has no record, isn't fully placed, still
// has the default style or was claimed before.
bool TowerDashBoardScrollController::TakeCompleteReward(int tower, int floor, const TowerInteriorInfoCSVData& row,
                                                        CompleteRewardClaim& claim) {
    const auto* record = DataManager::PlayerInfo.TowerInteriorInfo.GetTowerInteriorInfo(tower, floor, row.Order);
    if (!record || record->Order <= 0 || record->IsGetCompleteReward || record->State != State::BatchComplete ||
        record->SelectType == TowerInteriorType::Default) {
        return false;
    }
    // Types and amounts are paired by position, and the longer list's surplus is ignored: three
    // types with two amounts give two rewards.
    for (int i = 0; i < int(row.CompleteReward.size()) && i < int(row.CompleteRewardValue.size()); ++i) {
        claim.rewards.Add(RewardType(row.CompleteReward[i]), row.CompleteRewardValue[i]);
    }
    // Added even if the row lists no rewards, so the slot is still marked as taken.
    claim.slots.push_back({tower, floor, row.Order});
    return true;
}

// Queues the icons, grants the rewards, then starts the animation, whose end reloads the list for
// the given floor. Expects a claim filled by TakeCompleteReward.
void TowerDashBoardScrollController::GrantRewards(const CompleteRewardClaim& claim, Vec3 from, int tower, int floor) {
    const auto goods = GoodsGetManager::Instance();
    for (const auto& [type, amount] : claim.rewards) {
        if (goods) goods->SetGoodsGetAnimation(GoodsType(type), from, amount, false, true, false);
    }
    // Granted at once, with the slots marked taken, so that a lobby that goes meanwhile loses nothing; the icons only
    // show it.
    PlayDataManager::LobbyProc().TowerObjectCompleteReward(claim.rewards, [slots = claim.slots] {
        // The slots were copied into the callback, so it doesn't depend on the caller's claim
        // still existing.
        for (const auto& [slotTower, slotFloor, order] : slots) {
            DataManager::PlayerInfo.TowerInteriorInfo.SetCompleteReward(slotTower, slotFloor, order, true);
        }
    });
    const auto reload = [tower, floor] {
        // List and lobby are looked up when this runs, as either may be gone by the time the icons
        // land.
        if (const auto list = Instance()) list->LoadData(tower, floor);
        if (const auto lobby = LobbyScene::Current()) lobby->CheckDahshBoardNotice();
    };
    // Without a goods manager there is no animation to wait for, so the list reloads at once.
    if (!goods) return reload();
    goods->StartGoodsGetAnimation(0, reload);
}

void TowerDashBoardScrollController::OnClickAllGetReward() {
    if (_tableData.empty()) return;
    CompleteRewardClaim claim;
    bool any = false;
    // Uses |= rather than ||, so the call is made for every row even after one has succeeded.
    for (const auto& info : _tableData)
        any |= TakeCompleteReward(info.TowerIndex, info.FloorIndex, *info.interiorInfo, claim);
    if (!any) return;
    // Hidden before the grant, so it can't be tapped again while the icons fly; the reload sets it
    // anew.
    if (_allGetcompleteRewardBtn) _allGetcompleteRewardBtn->SetActive(false);
    GrantRewards(claim, GetNode().Position(), _curTowerIndex, _curFloorIndex);
}

// A row.

void TowerDashBoardScrollItem::UpdateContent(const TowerDashBoardScrollItemInfo& itemData) {
    _currentData = itemData;
    // Rows are reused: a countdown left from the earlier content would go on writing its time into
    // this one.
    _timeProcess.Stop();
    for (const auto& node : {_clockRt, _blockObj, _completeBtn, _remaindTimeGroup}) node->SetActive(false);
    _button->SetActive(true);
    _badge->SetActive(false);
    // Cleared before the early returns, so a row without data doesn't keep an earlier row's flags.
    _isGetRecipe = _isBonusReward = false;
    if (!itemData.interiorInfo) return;
    const TowerInteriorInfoCSVData& row = *itemData.interiorInfo;
    auto& player = DataManager::PlayerInfo;
    _isClone = IsCloneFloor(itemData.TowerIndex, itemData.FloorIndex);
    const int cost = _isClone ? row.CloneCost : row.Cost;
    // Recipes count only on a floor that is not a clone.
    _isGetRecipe = RecipeInfoUtility::IsGetRecipeItem(row.Index) && !_isClone;
    _recipe = RecipeInfoUtility::GetCollectionType(row.Index);

    const auto* record =
        player.TowerInteriorInfo.GetTowerInteriorInfo(itemData.TowerIndex, itemData.FloorIndex, row.Order);
    if (!record) {
        // A slot never begun keeps the row's reset look, blank: no name, price, state or picture of an earlier row.
        _dashBoardState = DashBoardItemState::Wating;
        for (const auto& image : {_bgStateImg, _iconStateImg, _buttnonImg}) image->SetColor(Color::White());
        _iconStateImg->SetActive(false);
        _costGroup->SetActive(false);
        _itemName->SetText("");
        _btnTxt->SetText("");
        return;
    }
    // The list names the object as the player first met it, whichever style it was given since.
    _itemName->SetText(LanguageUtility::GetDescription(row.ItemName));
    _isBonusReward =
        TowerInteriorInfoUtility::IsBonusRewardInteriorData(record->ParentIndex, record->Order, _isClone) &&
        !record->IsGetBonusReward;
    // Unlocked and given a real style; None and Default both mean that nothing has been chosen
    // yet.
    const bool isPlaced = record->IsUnLock && record->SelectType != TowerInteriorType::Default &&
                          record->SelectType != TowerInteriorType::None;
    const int batchTime = _isClone ? row.CloneBatchTime : row.BatchTime;
    // The tutorial's first build stands still: its row waits, whole, for the free finish.
    const bool isFrozen = TowerUI::IsBuildTutorial();
    // A build of 300 seconds begun 120 seconds ago has 180 left; after 400 seconds the result is
    // held at 0, which the branches below treat as finished.
    const int remaining =
        isFrozen ? batchTime
                 : std::max(0, batchTime - GameData::SecondsSince(
                                               DateTime::Parse(record->StartTime).value_or(DateTime::MinValue())));
    // A build whose time has run out is done, though no slot in the view may have counted it down.
    if (isPlaced && record->State == State::Wait && remaining > 0) {
        // SetItemUI shows the cost and hides the time, so the lines that reverse this have to
        // follow it. The same holds for the cost group in the other branches.
        SetItemUI(DashBoardItemState::Creating, _timerIconSprite, cost, "LOBBY_OBJ_CHECKLIST_IMMEDIATELY_BUTTON");
        _costGroup->SetActive(false);
        _remaindTimeGroup->SetActive(true);
        _clockRt->SetActive(true);
        _remaindTimeTxt->SetText(TicketBoostDisplay::FormatTime(remaining));
        // An inactive row starts no countdown, and the tutorial's row keeps showing its full time.
        if (IsActiveAndEnabled() && !isFrozen) _timeProcess = StartTask(CountDown(remaining, batchTime));
    } else if (isPlaced && (record->State == State::Wait || record->State == State::WaitComplete)) {
        // Also takes a build still recorded as Wait whose time is up, so it can be placed without
        // its state having changed.
        SetItemUI(DashBoardItemState::Complete, _readyIconsprite, 0, "LOBBY_OBJ_CHECKLIST_READY_BUTTON");
        _costGroup->SetActive(false);
    } else if (isPlaced && record->State == State::BatchComplete && !record->IsGetCompleteReward) {
        SetItemUI(DashBoardItemState::Reward, _rewardIconSprite, 0, "BUTTON_GET_REWARD");
        _costGroup->SetActive(false);
    } else if (isPlaced && record->State == State::BatchComplete) {
        // A tick, not an empty well: the row is finished.
        SetItemUI(DashBoardItemState::Complete, _claimedIconSprite, 0, "COMPLETE");
        // Set after SetItemUI, which tints this image white.
        _iconStateImg->SetColor(_claimedIconColor);
        _costGroup->SetActive(false);
        _blockObj->SetActive(true);
        _completeBtn->SetActive(true);
        _button->SetActive(false);
    } else if (!isPlaced) {
        // Tickets above the price, where the install button takes them equal: kept as it stands.
        const bool isReady = row.Order == TowerManager::Instance().CurOrder && player.Ticket() > cost &&
                             itemData.TowerIndex == TowerManager::Instance().CurTowerIndex &&
                             itemData.FloorIndex == TowerManager::Instance().CurFloorIndex;
        // Ready needs the row to be the current order on the current floor; other rows without a
        // placed object stay grey and blocked.
        SetItemUI(isReady ? DashBoardItemState::Ready : DashBoardItemState::Wating, _readyIconsprite, cost,
                  isReady ? "BUTTON_OBJ_SETTING_START" : "LOBBY_OBJ_CHECKLIST_PREPAIR_BUTTON");
        _blockObj->SetActive(!isReady);
    }
}

// Draws what the states share and leaves the cost shown and the time hidden, for the caller to
// adjust. It reads the recipe and bonus flags, so UpdateContent has to set them first.
void TowerDashBoardScrollItem::SetItemUI(DashBoardItemState state, const std::shared_ptr<Sprite>& icon, int cost,
                                         const std::string& key) {
    _dashBoardState = state;
    const Color tint = state == DashBoardItemState::Wating ? Color::Hex(0x929292) : Color::White();
    for (const auto& image : {_bgStateImg, _iconStateImg, _buttnonImg}) image->SetColor(tint);
    std::string skin;
    // A recipe comes before the bonus box, and a recipe of another collection type gives no
    // special icon. In the Reward state only the bonus counts, and a Complete row keeps the icon
    // passed in.
    if (state == DashBoardItemState::Reward) {
        if (_isBonusReward) skin = "RewardBox";
    } else if (state != DashBoardItemState::Complete) {
        if (_isGetRecipe) {
            skin = _recipe == CollectionType::Thema ? "Theme" : _recipe == CollectionType::NoteSkin ? "Tile" : "";
        } else if (_isBonusReward) {
            skin = "RewardBox";
        }
    }
    const std::shared_ptr<Sprite> badgeIcon = skin == "Theme"       ? _themeIconSprite
                                              : skin == "Tile"      ? _noteSkinIconSprite
                                              : skin == "RewardBox" ? _rewardIconSprite
                                                                    : nullptr;
    _badge->SetActive(false);
    // The special icon takes the place of the state's icon; with neither, the image is hidden.
    _iconStateImg->SetSprite(badgeIcon ? badgeIcon : icon);
    _iconStateImg->SetActive(bool(badgeIcon ? badgeIcon : icon));
    _costGroup->SetActive(true);
    _remaindTimeGroup->SetActive(false);
    _costTxt->SetText(std::to_string(cost));
    _btnTxt->SetText(LanguageUtility::GetDescription(key));
}

// Counts a building row down once a second, then turns it into a Complete row. Only the row's look
// and its tap action change, not the player's record.
Routine TowerDashBoardScrollItem::CountDown(int remaining, int batchTime) {
    // One turn in 60 seconds, 6 degrees a second, repeated without end, which is why it has to be
    // killed when the time is up.
    Tween hands =
        Tween::Value(0, -360, 60,
                     Bind(this, [](TowerDashBoardScrollItem& self, float angle) { self._clockRt->SetRotation(angle); }))
            .Loops(-1);
    for (int r = remaining;; --r) {
        // Tested before the wait: from 2 the row shows 2, then 1, and is complete after two
        // seconds.
        if (r <= 0) {
            hands.Kill();
            _clockRt->SetActive(false);
            SetItemUI(DashBoardItemState::Complete, _readyIconsprite, 0, "LOBBY_OBJ_CHECKLIST_READY_BUTTON");
            _costGroup->SetActive(false);
            co_return;
        }
        _remaindTimeTxt->SetText(TicketBoostDisplay::FormatTime(r));
        // 30 of 120 seconds left fill a quarter; a build time of 0 gives an empty image instead of
        // a division by zero.
        if (_remindTimeImg) _remindTimeImg->SetFillAmount(batchTime == 0 ? 0.f : float(r) / float(batchTime));
        co_await Wait::RealSeconds(1);
    }
}

void TowerDashBoardScrollItem::OnComplteEvent() {
    if (!_currentData.interiorInfo) return;
    const TowerInteriorInfoCSVData& row = *_currentData.interiorInfo;
    const int tower = _currentData.TowerIndex, floor = _currentData.FloorIndex;
    // Fetched again at the tap, since the record may have changed after the row was drawn.
    const auto* record = DataManager::PlayerInfo.TowerInteriorInfo.GetTowerInteriorInfo(tower, floor, row.Order);
    if (!record) return;
    // Follows the state last drawn by UpdateContent or CountDown, so a countdown that ran out
    // leads to placing and not to finishing early.
    switch (_dashBoardState) {
        case DashBoardItemState::Reward: {
            CompleteRewardClaim claim;
            // The row still shows its reward until the icons land: a second tap finds it taken.
            if (!TowerDashBoardScrollController::TakeCompleteReward(tower, floor, row, claim)) return;
            _button->SetActive(false);
            TowerDashBoardScrollController::GrantRewards(claim, GetNode().Position(), tower, floor);
            return;
        }
        case DashBoardItemState::Complete:
            // A row already claimed also has the Complete look, but there is nothing left to
            // place.
            if (record->State == State::BatchComplete) return;
            CloseAsEvent();
            TowerViewLink::BatchCompleteTowerInteriorItem(row.Order, tower, floor);
            return;
        case DashBoardItemState::Creating:
            // Otherwise the countdown could still turn this row Complete while the player is
            // finishing it early.
            _timeProcess.Stop();
            CloseAsEvent();
            TowerViewLink::SetTowerUI(row.Order, tower, floor, record->SelectType, TowerUIType::Immediate);
            return;
        case DashBoardItemState::Ready:
            CloseAsEvent();
            // The making sheet opens with the first style, TypeA.
            TowerViewLink::SetTowerUI(row.Order, tower, floor, TowerInteriorType::TypeA, TowerUIType::Making);
            return;
        case DashBoardItemState::Wating: return;
    }
}

// The popup.

void TowerDashBoardItem::OpenPop() {
    // Set before the icons are requested, because Show takes the level from here.
    _selectLevel = LevelToOpen();
    // Opened again while open, it shows the current floor as it is now: a build may have started since it opened.
    if (IsActiveSelf()) {
        RefreshPopUp();
        return;
    }
    TowerManager::Instance().LoadAsyncTowerIcon(Bind(this, &TowerDashBoardItem::Show));
}

void TowerDashBoardItem::Show(const std::shared_ptr<Atlas>& atlas) {
    // The icons may arrive when the pager has already set off for another page, which the tower's checklist would stay
    // over.
    const auto pager = LobbyScrollController::Instance();
    // Without a pager there is no other page to head for, so the popup opens.
    if (pager && pager->Heading() != LobbyScrollType::Main) return;
    // Active before the refresh, since a row starts its countdown only while it is active.
    SetActive(true);
    AddPopUpIInterface();
    RefreshPopUp();
    TweenAnimationUtility::OpenPopUpTween(objMainUIGroup, _bgImage, _bgAlphaMaxValue);
}

void TowerDashBoardItem::RefreshPopUp() {
    const int floorLevel = DataManager::PlayerInfo.FloorLevel;
    // Keeps the level between 1 and the player's floor; a floor level of 0 still gives 1.
    _selectLevel = std::clamp(_selectLevel, 1, std::max(1, floorLevel));
    _leftBtn->SetActive(_selectLevel > 1);
    // The dot looks one floor ahead in the arrow's direction, and only if that floor exists.
    _leftNotice->SetActive(_selectLevel > 1 && NeedsThePlayer(_selectLevel - 1));
    _lightBtn->SetActive(_selectLevel < floorLevel);
    _lightNotice->SetActive(_selectLevel < floorLevel && NeedsThePlayer(_selectLevel + 1));
    const auto& model = TowerManager::Instance();
    const auto* floor = FloorAt(_selectLevel);
    // A level without a floor in the list falls back to the model's current tower and floor.
    const int towerIndex = floor ? floor->Index : model.CurTowerIndex;
    const int floorIndex = floor ? floor->FloorIndex : model.CurFloorIndex;
    _dashboardScrollController->LoadData(towerIndex, floorIndex);
    // Has to follow LoadData, whose rows it searches.
    _dashboardScrollController->ShowWaitingRow();
    const TowerInfoCSVData* row = TowerInfoUtility::GetTowerInfoData(towerIndex);
    if (_floorName) {
        _floorName->SetText(LanguageUtility::GetDescriptionFormat(
            "TOWER_CHECKLIST_FLOOR", _selectLevel,
            row ? LanguageUtility::GetDescription(row->TowerName) : std::string()));
    }
    const auto& atlas = model.TowerIconAtlas();
    if (_floorImg) _floorImg->SetSprite(atlas && row ? atlas->Find(row->IconName) : nullptr);
    if (_floorSignImg) {
        // The sign's name is the theme's icon name with _ThemeSign added; a theme without such a
        // sprite hides the sign.
        const auto sign = atlas && row ? atlas->Find(row->IconName + "_ThemeSign") : nullptr;
        _floorSignImg->SetSprite(sign);
        _floorSignImg->SetActive(bool(sign));
    }
}

void TowerDashBoardItem::OnClickPrevTower() {
    // Stops at the first floor, and the next method at the player's current one, even if a tap
    // arrives while the arrow should be hidden.
    if (_selectLevel <= 1) return;
    --_selectLevel;
    RefreshPopUp();
}

void TowerDashBoardItem::OnClickNextTower() {
    if (_selectLevel >= DataManager::PlayerInfo.FloorLevel) return;
    ++_selectLevel;
    RefreshPopUp();
}

// Does nothing if the popup isn't active. The sprites and rows are released at once, but the node
// goes inactive only when the closing tween ends.
void TowerDashBoardItem::Close(bool isEvent) {
    if (!IsActiveSelf()) return;
    RemovePopUpIInterface();
    if (_floorImg) _floorImg->SetSprite(nullptr);
    if (_floorSignImg) _floorSignImg->SetSprite(nullptr);
    _dashboardScrollController->DisableContent();
    TweenAnimationUtility::ClosePopUpTween(objMainUIGroup, _bgImage, _bgAlphaMaxValue,
                                           Bind(this, [](TowerDashBoardItem& self) { self.SetActive(false); }));
    // A close made for an event stops here; only an ordinary one brings the tower's progress UI
    // back.
    if (isEvent) return;
    if (const auto panel = TowerUI::Instance()) panel->SetProgressUI(true);
}

} // namespace KVRT
