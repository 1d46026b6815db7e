// The road to the next floor: its theme, its background, the gold, and the floor's record.
#include "core/app/game_manager.h"
#include "data/play_data/play_data_manager.h"
#include "data/play_data/trade.h"
#include "data/queries/key_value_info_utility.h"
#include "data/queries/language_utility.h"
#include "data/queries/tower_queries.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/assets/atlas.h"
#include "engine/canvas/image.h"
#include "lobby/scene/lobby_scroll_controller.h"
#include "services/device/game_service_manager.h"
#include "tower/model/tower_manager.h"
#include "tower/panel/floor_select_scroll.h"
#include "tower/panel/tower_ui.h"
#include "tower/panel/tower_view_link.h"
#include "ui/effects/appear_disappear_move_object.h"
#include "ui/goods/goods_get_manager.h"
#include "ui/popup/instance_message_utility.h"
#include "ui/util/spine_utility.h"
#include "ui/widgets/common_text.h"
#include "ui/widgets/common_toggle.h"

namespace KVRT {
namespace {

// Wired nodes may be missing, so a null one is skipped and callers can show or hide whole lists
// without checking each entry.
void Show(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

void SetText(const Ref<CommonText>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void EnablePager(bool isEnable) {
    if (const auto pager = LobbyScrollController::Instance()) pager->ScrollRectEnable(isEnable);
}

} // namespace

// Opens the floor sheet in two steps: the checks and flags here, then the sheet itself once the
// tower preload calls back.
void TowerUI::OnClickCreateTower() {
    auto& tower = TowerManager::Instance();
    if (tower.TochItem || tower.IsSwapMode || IsSheetOpen() || _isRoadRunning || _playBtnOneTimePushCheck) return;
    _eventType = EventType::CreateTower;
    // A current interior entry or an unfinished floor refuses the tap before any flag is set, so
    // the resting panel stays usable.
    if (tower.GetInteriorData() || !IsFloorDone()) return;
    // Both flags go up before the preload starts. While it loads, IsSheetOpen is already true, so
    // a second tap stops at the first check and cannot start another preload.
    _playBtnOneTimePushCheck = true;
    _isFloorSheet = true;
    TowerViewLink::SetPreLoadTower(Bind(this, [](TowerUI& self) {
        EnablePager(false);
        TowerManager::Instance().IsBuildTower = true;
        self.SetSelectFloorGroup();
    }));
}

void TowerUI::SetSelectFloorGroup() {
    if (!_floorSelectController) return;
    _isFloorSheet = true;
    _floorSelectController->LoadData();
    // A fresh opening starts from the controller's selected theme with background A, whereas a
    // return from the summary passes the background already picked.
    SelectFloorUI(_floorSelectController->SelectInfoIdx(), FloorBgType::A);
    ClearGuard();
}

// Draws the picking step from scratch, whichever step was showing: every group of the summary is
// hidden and every group of the picker shown. That is why going back from the summary needs
// nothing but this call. Index 0 stands for no theme and changes nothing.
void TowerUI::SelectFloorUI(int selectFloor, FloorBgType selectFloorType) {
    if (selectFloor == 0) return;
    Show(_largyBgGroup, false);
    Show(_normalBgGroup, true);
    Show(_selectFloorGroup, true);
    Show(_floorGroup, true);
    for (const auto& group : {_selectTowerGroup, _towerGroup, _batchProgressObj, _tooltipGroup}) Show(group, false);
    if (_batchStateImg_normal) _batchStateImg_normal->SetSprite(_lockStateSprite);
    SetText(_batchTitle_normal, LanguageUtility::GetDescription("LOBBY_FLOOR_TYPE_SELECT_TITLE"));
    _selectNextTowerIndex = selectFloor;
    _selectFloorType = selectFloorType;

    const TowerInfoCSVData* row = TowerInfoUtility::GetTowerInfoData(selectFloor);
    // A theme without a table row still offers one background. With a BgCount of 2 and three
    // toggles, toggles 0 and 1 show and toggle 2 is hidden.
    const int count = row ? row->BgCount : 1;
    for (int i = 0; i < int(_toggleGroup.size()); ++i) {
        FloorToggleGroup& toggle = _toggleGroup[i];
        // The toggle's position is its background value, so the order of the wired toggles must
        // follow FloorBgType.
        toggle._floorBGType = FloorBgType(i);
        toggle._toggle->SetActive(i < count);
        // Set without notifying, as the theme and background are already stored and the preview is
        // requested once, below.
        toggle._toggle->SetIsOnWithoutNotify(i == int(selectFloorType));
        const bool hasName = row && i < int(row->BgName.size()) && !row->BgName[i].empty();
        for (const auto& label : toggle._labels) label->SetLanguage(hasName ? row->BgName[i] : toggle._commonName);
    }
    // Themes that already have a floor get no preview buttons; the summary uses the same test to
    // choose its tip.
    const bool isNew = !DataManager::PlayerInfo.TowerInfo.IsOpenTower(selectFloor);
    for (const auto& button : _previewBtnGroup) Show(button, isNew);
    TowerViewLink::PreviewTower(selectFloor, selectFloorType);
    Show(_hideBG, true);
    // The sheet always ends up in, also when the panel is already out or on its way.
    if (_progressUI && _progressUI->IsAction()) _progressUI->FinishSlide();
    const Action<> slideSheet = Bind(this, [](TowerUI& self) {
        // A slide still running is finished first, so that IsAppear is asked of a sheet at rest
        // and the slide in starts only if it is out.
        if (self._selectBatchUI && self._selectBatchUI->IsAction()) self._selectBatchUI->FinishSlide();
        if (self._selectBatchUI && !self._selectBatchUI->IsAppear()) self._selectBatchUI->AppearAction();
        self.ClearGuard();
    });
    // The panel leaves before the sheet enters, through the callback. With the panel already out
    // there is no slide to wait for, so the sheet is called in directly.
    if (_progressUI && _progressUI->IsAppear()) {
        _progressUI->DisAppearAction(AppearDisappearMoveObject::kDefaultTime, 0, slideSheet);
    } else {
        slideSheet();
    }
    ClearGuard();
}

void TowerUI::ToggleValueChanged(int toggleIndex, bool isOn) {
    // A change of choice can report both the toggle going off and the one going on; only the
    // latter matters. The index is checked because it comes from outside.
    if (!isOn || toggleIndex < 0 || toggleIndex >= int(_toggleGroup.size())) return;
    _selectFloorType = _toggleGroup[toggleIndex]._floorBGType;
    TowerViewLink::PreviewTower(_selectNextTowerIndex, _selectFloorType);
}

void TowerUI::OnClickPartySelect() {
    if (_playBtnOneTimePushCheck || _selectNextTowerIndex == 0) return;
    _playBtnOneTimePushCheck = true;
    // The summary needs the icon atlas, so it is built in the callback, and the guard set above
    // holds off further taps until then.
    TowerManager::Instance().LoadAsyncTowerIcon(Bind(this, &TowerUI::ShowFloorSummary));
}

void TowerUI::ShowFloorSummary(const std::shared_ptr<Atlas>& atlas) {
    // Cleared before the checks below, so that a failed load or a sheet closed during loading does
    // not leave the buttons blocked.
    ClearGuard();
    if (!atlas || !_isFloorSheet) return;
    TowerManager::Instance().SelectTowerIdx = _selectNextTowerIndex;
    const TowerInfoCSVData* row = TowerInfoUtility::GetTowerInfoData(_selectNextTowerIndex);
    Show(_tooltipGroup, true);
    const std::string name = row ? LanguageUtility::GetDescription(row->TowerName) : std::string();
    SetText(_batchTitle_normal, LanguageUtility::GetDescriptionFormat("TOWER_SHEET_SUMMARY_TITLE", name));
    SetText(_selectTowerName, name);
    const bool isNew = !DataManager::PlayerInfo.TowerInfo.IsOpenTower(_selectNextTowerIndex);
    // A party built before makes a clone floor, which opens no songs.
    SetText(_description,
            LanguageUtility::GetDescription(isNew ? "LOBBY_FLOOR_SELECT_TIP" : "LOBBY_FLOOR_SELECT_TIP_CLONE"));
    if (_selectTowerImg && row) {
        // Held in a member so that the panel keeps its share of the icon after the atlas pointer
        // passed in is gone.
        _towerIconSprite = atlas->Find(row->IconName);
        _selectTowerImg->SetSprite(_towerIconSprite);
    }
    if (_newThemeSpine) {
        _newThemeSpine->SetActive(isNew);
        if (isNew) SpineUtility::SetAnimation(_newThemeSpine, 0, "Idle", true, {.isBlend = true});
    }
    for (int i = 0; i < int(_selectTowerTypes.size()); ++i) Show(_selectTowerTypes[i], i == int(_selectFloorType));
    Show(_selectFloorGroup, false);
    Show(_floorGroup, false);
    Show(_selectTowerGroup, true);
    Show(_towerGroup, true);
    if (_batchStateImg_normal) _batchStateImg_normal->SetSprite(_lockStateSprite);
    if (_batchCurrecyImg) _batchCurrecyImg->SetSprite(_goldSprite);
    Show(_batchProgressObj, true);
    // This price is for display only; OnCreateTower asks for the cost again when the gold is paid.
    const int price = TowerManager::Instance().GetNextFloorCost();
    SetText(_needCreateTowerCount, std::to_string(price));
    // Same key as the gift in RecordFloor, so the bonus shown is the bonus given.
    SetText(_createTowerBonus, "+" + std::to_string(KeyValueInfoUtility::GetValue<int>("FLOOR_OPEN_BONUS_GOLD")));
}

void TowerUI::OnClickRetryPartySelect() {
    if (_playBtnOneTimePushCheck) return;
    _playBtnOneTimePushCheck = true;
    TowerManager::Instance().IsBuildTower = true;
    SelectFloorUI(_selectNextTowerIndex, _selectFloorType);
}

void TowerUI::OnCreateTower() {
    if (_playBtnOneTimePushCheck || _selectNextTowerIndex == 0 || _isRoadRunning) return;
    const int price = TowerManager::Instance().GetNextFloorCost();
    // The floor is recorded with its gold, at the tap, the balance read then; the view then opens it.
    const int towerIndex = _selectNextTowerIndex;
    const FloorBgType background = _selectFloorType;
    Trade floor(LOBBY::CREATE_TOWER_USE_GOLD);
    // The write captures plain copies and calls a static method, so it does not depend on the
    // panel's selection.
    floor.Pay(Currency::Gold, price).Write([towerIndex, background] { RecordFloor(towerIndex, background); });
    // The guard is set only after success, so a refused trade leaves the summary open and the
    // button ready for another try.
    if (floor.Make() != PlayDataResult::Success) {
        InstanceMessageUtility::SetInstanceMessage(LanguageUtility::GetDescription(ShortageTextKey(Currency::Gold)));
        return;
    }
    _playBtnOneTimePushCheck = true;
    Show(_hideBG, false);
    EnablePager(true);
    _isRoadRunning = true;
    _eventValue = price;
    // The flying gold is display only, since the trade has already paid. Without a goods manager
    // it is skipped and the floor still opens.
    if (const auto goods = GoodsGetManager::Instance()) {
        const Vec2 from = _batchCurrecyImg ? Vec2(_batchCurrecyImg->GetNode().Position()) : Vec2{0, 0};
        goods->SetGoodsUseAnimation(GoodsType::Gold, GoodsUseType::CREATE_TOWER, from, {0, 0}, price, false, false,
                                    false, Bind(this, &TowerUI::CreateAction));
    }
    // On the application object, so that the floor is recorded whatever becomes of the lobby.
    GameManager::Instance().StartTask(TowerResultProc());
}

void TowerUI::RecordFloor(int towerIndex, FloorBgType background) {
    auto& player = DataManager::PlayerInfo;
    // One new number serves the record, the floor level, the current floor and the leaderboard:
    // from level 4, all four get 5.
    const int newFloor = player.FloorLevel + 1;
    // Must be read before SetTowerInfo below records this theme, or a first build could pass for a
    // clone.
    const bool isClone = player.TowerInfo.IsOpenTower(towerIndex);
    // The record first, so that no save holds a floor level without its floor.
    player.TowerInfo.SetTowerInfo(towerIndex, newFloor, true, false, "", 0, 0, int(background), isClone);
    player.SetFloorLevel(newFloor);
    TowerManager::Instance().SetCurFloorIndex(towerIndex, newFloor);
    GameServiceManager::Instance().UpdateLeaderBoard(GameServiceManager::LeaderBoardType::MaxFloor, newFloor);
    // The new floor's gift of gold, which the view's opening then shows.
    PlayDataManager::LobbyProc().CreateTowerGetGold(KeyValueInfoUtility::GetValue<int>("FLOOR_OPEN_BONUS_GOLD"));
}

Routine TowerUI::TowerResultProc() {
    auto& tower = TowerManager::Instance();
    // Copied before the wait, because the member may take another theme while the view is opening
    // this floor.
    const int towerIndex = _selectNextTowerIndex;
    tower.IsBuildTower = false;
    _isFloorSheet = false;
    _isRoadRunning = false;
    co_await TowerViewLink::SetNextTower(towerIndex);
    OffLineDataManager::Instance().SaveGameData();
}

} // namespace KVRT
