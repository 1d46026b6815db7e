#include "lobby/tutorial/tutorial_manager.h"

#include "core/app/game_manager.h"
#include "core/assets/addressable_loader.h"
#include "core/scene/scene_base.h"
#include "core/scene/scene_controll_manager.h"
#include "core/tasks/wait_second.h"
#include "data/options/option_data_manager.h"
#include "data/play_data/trade.h"
#include "data/queries/bonus_box_utility.h"
#include "data/queries/tower_queries.h"
#include "data/queries/tutorial_queries.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/canvas/image.h"
#include "engine/canvas/survey.h"
#include "engine/scene/template.h"
#include "lobby/scene/lobby_scene.h"
#include "lobby/scene/lobby_scroll_controller.h"
#include "rewards/missions/marble_mission_controller.h"
#include "tower/model/tower_manager.h"
#include "tower/panel/tower_ui.h"
#include "tower/view/tower_item_controller.h"
#include "ui/popup/tween_animation_utility.h"
#include "ui/top_bar/common_top_ui_popup.h"

namespace KVRT {
namespace {

constexpr int kOpeningPhase = 1, kShopPhase = 10, kSwipePhase = 11, kClosingPhase = 12, kCraftPhase = 14;
constexpr int kFirstSongPhase = 3, kBuildPhase = 4, kGiftPhase = 17, kMaterialPhase = 18, kBoardPhase = 19;
// The tower whose whole first floor opens the marble board.
constexpr int kBoardTower = 1;
constexpr float kMenuHideDelay = 0.25f, kCraftStartWait = 2, kLobbyRecheckDelay = 1.5f;
constexpr int kGoldKeysAfterMissions = 2, kTicketsForTheFirstBuild = 3;

PlayerInfoData& Player() {
    return DataManager::PlayerInfo;
}

GameData::TutorialInfoData& Progress() {
    return Player().TutorialInfo;
}

void SetTopBarBlock(bool blocked) {
    if (const auto bar = CommonTopUIPopup::Instance()) bar->SetBlockImg(blocked);
}

// The entry of a list at a position, or 0 past its end.
int EntryAt(const std::vector<int>& list, size_t index) {
    return index < list.size() ? list[index] : 0;
}

bool IsDone(int phase) {
    return Progress().IsTutorialPhaseComplete(phase);
}

// As `IsEndTutorial`, without adding records: a question that changes nothing.
bool IsOver() {
    return IsDone(kCraftPhase) && IsDone(kClosingPhase);
}

// A build was bought on this floor and none is still under way: what a lesson about a running build needs is gone.
bool IsBuildOver() {
    const TowerManager& tower = TowerManager::Instance();
    std::string name;
    return tower.GetMinBatchTime(name) <= 0 && tower.GetWaitCount() + tower.GetCompleteItemCount() > 0;
}

// Whether a trigger that fails now can never pass again, whatever the player does.
bool IsLostForGood(TriggerType type, int value) {
    switch (type) {
        case TriggerType::FristPlay: return !Player().IsFirstOpen;
        case TriggerType::NotEnoughTicket: return IsDone(kFirstSongPhase) || IsDone(kBuildPhase);
        case TriggerType::RemindTime: return IsBuildOver();
        case TriggerType::DailyMissionComplete: {
            // From the second day the day's missions are drawn at random, and this one may never come again.
            const auto* mission = DataManager::MissionInfo.DailyMissionInfo.GetMissionInfo(value);
            return !mission || mission->IsGetReward;
        }
        case TriggerType::CanCraftReceipe: {
            const auto* crafted = Player().RecipeInfo.GetRecipeInfo(value);
            return crafted && crafted->IsComplete;
        }
        default: return false;
    }
}

// What a phase's first steps point at, beyond its triggers: the full gift box that its key opens, and the box
// being opened. A kill between a step and the phase's end leaves them gone.
bool IsLessonGone(int phase) {
    if (phase == kGiftPhase) return !BonusBoxUtility::IsBoxFull();
    if (phase == kMaterialPhase) return FindActive("OpenBox").empty();
    return false;
}

// The board's lesson points at the Board button, which the complete café brings: it waits until that is there, on
// whichever page the lobby shows, rather than point at nothing.
bool IsBoardButtonThere() {
    const auto lobby = LobbyScene::Current();
    return lobby && lobby->_marbleButton && lobby->_marbleButton->IsActiveSelf();
}

// A player may build the next floor before the café's last objects are placed: the board's lesson still comes when
// the café is whole and brings the board, in whatever order the player went.
bool IsBoardLessonToCome() {
    const TutorialDataGroupCSVData* board = TutorialDataGroupUtility::GetTutorialInfoData(kBoardPhase);
    if (!board || board->TutorialDatas.empty() || board->TutorialDatas.front() == 0) return false;
    if (IsDone(kBoardPhase) || !Player().IsFirstOpen) return false;
    return !TowerManager::Instance().IsCompleteTower(kBoardTower) || MarbleMissionController::HasMarbleMission();
}

} // namespace

void TutorialManager::Create() {
    if (Instance() || !isEnabled) return;
    const auto prefab = AddressableLoader::Load<Template>(kAddress, AssetFolder::Prefabs, AssetGroup::Lifetime);
    if (prefab) prefab->Instantiate<TutorialManager>();
}

bool TutorialManager::IsPhaseComplete(int phase) {
    // Without a tutorial to teach them, the first finished song stands for every phase.
    constexpr int kFirstPhase = 1;
    const bool isTutored = Instance() || Progress().GetTutorialInfo(kFirstPhase);
    if (!isTutored && Player().TotalMusicPlayed > 0) return true;
    return Progress().IsTutorialPhaseComplete(phase);
}

bool TutorialManager::IsOutOfReach(const TutorialDataGroupCSVData& row) {
    if (row.TutorialDatas.empty() || row.TutorialDatas.front() == 0 || IsDone(row.Index)) return false;
    if (IsOver()) return true;
    // Its turn comes after the phases that it follows; until then what it needs may still be set up for it.
    for (size_t i = 0; i < row.TriggerTypes.size(); ++i) {
        if (TriggerType(row.TriggerTypes[i]) == TriggerType::ClearPhase && !IsDone(EntryAt(row.Value, i))) {
            return false;
        }
    }
    for (size_t i = 0; i < row.TriggerTypes.size(); ++i) {
        if (IsLostForGood(TriggerType(row.TriggerTypes[i]), EntryAt(row.Value, i))) return true;
    }
    return IsLessonGone(row.Index);
}

bool TutorialManager::PassLostPhases() {
    if (_isPassing) return false;
    _isPassing = true;
    bool passed = false;
    // Passing one can leave the next out of reach (the last of the tutorial ends it), so until none is.
    for (bool more = true; more;) {
        more = false;
        for (const TutorialDataGroupCSVData* row : TutorialDataGroupUtility::TutorialGroupTableData()) {
            if (!IsOutOfReach(*row)) continue;
            Log::Info("Tutorial phase {} can no longer run: it is passed with what it unlocks", row->Index);
            Progress().SetTutorialInfo(row->Index, true);
            EndTutorialSetup(*row, true);
            if (IsVaildLinkSave(*row)) {
                for (const int phase : row->SavePhases) {
                    if (phase != 0) Progress().SetTutorialInfo(phase, true);
                }
            }
            more = passed = true;
        }
    }
    if (passed) OffLineDataManager::Instance().SaveGameData(false);
    _isPassing = false;
    return passed;
}

// Whatever changed the player's state may have taken what a phase waits for.
void TutorialManager::PlayDataResultCallback(PlayDataCode code, PlayDataResult) {
    if (code == LOBBY::CHANGE_OFFLINE_DATA && !IsBusy()) PassLostPhases();
}

bool TutorialManager::IsEndTutorial() {
    if (!Progress().GetOrAddTutorialInfo(kCraftPhase).IsComplete) return false;
    return Progress().GetOrAddTutorialInfo(kClosingPhase).IsComplete;
}

bool TutorialManager::CheckTutorial(CheckType type) {
    // A chained phase runs without `_isStart`, and must not be started over.
    if (IsBusy()) return false;
    PassLostPhases();
    if (IsEndTutorial()) return false;
    const TutorialDataGroupCSVData* chosen = nullptr;
    for (const TutorialDataGroupCSVData* row : TutorialDataGroupUtility::GetTutorialInfDataForType(type)) {
        if (row->TutorialDatas.empty() || row->TutorialDatas.front() == 0) continue;
        if (Progress().GetOrAddTutorialInfo(row->Index).IsComplete) continue;
        // The first floor's end points at the button that builds the next one, which a player may have found first.
        // Its end ends the tutorial, so it waits for the board's lesson, which the café whole brings.
        if (row->Index == kClosingPhase && Player().FloorLevel > 1) {
            if (!IsBoardLessonToCome()) Progress().SetTutorialInfo(kClosingPhase, true);
            continue;
        }
        if (!IsVaildTrigger(*row)) continue;
        if (row->Index == kBoardPhase && !IsBoardButtonThere()) continue;
        chosen = row;
        break;
    }
    if (!chosen) return false;

    _curPhaseData = *chosen;
    Init();
    if (const auto* first = TutorialDataUtility::GetTutorialInfoDataByIndex(chosen->TutorialDatas.front())) {
        _bgImage->SetAlpha(BgAlphaOf(*first));
    }
    _bgImage->SetActive(true);
    _isStart = true;
    // The layer grows in before it takes touches; a popup opened meanwhile would stand between the lesson and what it
    // points at, so nothing below takes one until the phase starts.
    SetTopBarBlock(true);
    const int phase = chosen->Index;
    TweenAnimationUtility::OpenPopUpTween(objMainUIGroup, {}, _bgAlphaMaxValue,
                                          Bind(this, [phase](TutorialManager& self) {
                                              self._tutorialProcess = self.StartTask(self.StartTutorial(phase));
                                          }));
    return true;
}

bool TutorialManager::IsVaildTrigger(const TutorialDataGroupCSVData& row) {
    if (row.TriggerTypes.empty()) return false;
    bool result = false;
    for (size_t i = 0; i < row.TriggerTypes.size(); ++i) {
        const int value = EntryAt(row.Value, i);
        switch (TriggerType(row.TriggerTypes[i])) {
            case TriggerType::FristPlay: result = Player().IsFirstOpen; break;
            case TriggerType::ClearPhase:
                if (const auto* record = Progress().GetTutorialInfo(value)) result = record->IsComplete;
                break;
            case TriggerType::EnoughGold: result = Player().Gold() >= value; break;
            case TriggerType::EnoughTicket: result = Player().Ticket() >= value; break;
            case TriggerType::RemindTime: {
                const auto tower = TowerItemController::Instance();
                result = tower && tower->IsWaitTower();
                break;
            }
            case TriggerType::AutoSaveOn: result = OptionDataManager::Instance().AutoSave(); break;
            case TriggerType::AutoSaveOff: result = !OptionDataManager::Instance().AutoSave(); break;
            case TriggerType::CompleteAllObject: result = TowerManager::Instance().IsLastCreateInteriorItem(); break;
            case TriggerType::NotEnoughTicket:
                result = !Progress().GetOrAddTutorialInfo(3).IsComplete &&
                         !Progress().GetOrAddTutorialInfo(4).IsComplete && Player().Ticket() < value;
                break;
            case TriggerType::TowerInteriorCheck: result = PassesSlotTest(value, true); break;
            case TriggerType::CompleteObject: result = PassesSlotTest(value, false); break;
            case TriggerType::DailyMissionComplete: {
                const auto* mission = DataManager::MissionInfo.DailyMissionInfo.GetMissionInfo(value);
                result = mission && mission->IsComplete && !mission->IsGetReward;
                break;
            }
            case TriggerType::CanCraftReceipe: {
                const auto* recipe = RecipeInfoUtility::GetRecipeInfoData(value);
                result = bool(recipe);
                for (size_t j = 0; recipe && j < recipe->MaterialList.size(); ++j) {
                    const int have = Player().MaterialInfo.GetMatrialCount(recipe->MaterialList[j]);
                    if (have < EntryAt(recipe->MaterialConsumeCounts, j)) result = false;
                }
                break;
            }
            default: break; // no test of its own: the running result
        }
        if (!result) return false;
    }
    return result;
}

bool TutorialManager::PassesSlotTest(int interiorIndex, bool checkRecipe) {
    const auto* interior = TowerInteriorInfoUtility::GetInteriorData(interiorIndex);
    if (!interior) return false;
    const TowerInteriorInfo* slot = nullptr;
    for (int floor = 1; !slot && floor <= Player().FloorLevel; ++floor) {
        slot = Player().TowerInteriorInfo.GetTowerInteriorInfo(interior->TowerIndex, floor, interior->Order);
    }
    if (!slot || slot->SelectType == TowerInteriorType::Default) return false;
    const bool placed = slot->State == TowerInteriorState::BatchComplete;
    if (!checkRecipe) return placed;

    const auto* recipe = RecipeInfoUtility::GetRecipeInfoDataByInteriorIdx(interiorIndex);
    const auto* record = recipe ? Player().RecipeInfo.GetRecipeInfo(recipe->Index) : nullptr;
    if (!record) return false;
    if (record->IsComplete) {
        Progress().SetTutorialInfo(kCraftPhase, true);
        return false;
    }
    return placed;
}

bool TutorialManager::IsVaildLinkSave(const TutorialDataGroupCSVData& row) const {
    bool answer = false;
    for (const int trigger : row.SavePhaseTrigger) {
        if (trigger == int(SavePhaseTrigger::Auto)) answer = true;
        if (trigger == int(SavePhaseTrigger::AutoSaveOn)) answer = OptionDataManager::Instance().AutoSave();
    }
    return answer;
}

void TutorialManager::ForeceAllComplete() {
    for (const TutorialDataGroupCSVData* row : TutorialDataGroupUtility::TutorialGroupTableData()) {
        Progress().GetOrAddTutorialInfo(row->Index);
        Progress().SetTutorialInfo(row->Index, true);
    }
}

Routine TutorialManager::StartTutorial(int phase) {
    SetTopBarBlock(false);
    _isTutorialPlay = true;
    if (phase == kOpeningPhase) Player().SetFirstOpenTime(DateTime::Now().ToString("yyyy.MM.dd"));

    std::vector<TutorialDataCSVData> steps;
    for (const int index : _curPhaseData.TutorialDatas) {
        const auto* step = TutorialDataUtility::GetTutorialInfoDataByIndex(index);
        steps.push_back(step ? *step : TutorialDataCSVData{});
    }
    if (CheckType(_curPhaseData.CheckType) == CheckType::InGameStart) {
        if (const auto bar = CommonTopUIPopup::Instance()) bar->DisappearTopUI();
    }
    StartTutorialSetup(phase);
    if (phase == kCraftPhase) co_await WaitSecond::Get(kCraftStartWait);
    co_await RunSteps(std::move(steps));
}

void TutorialManager::StartTutorialSetup(int phase) {
    if (phase == kOpeningPhase) {
        // Stopped once the opening's words show the menu again.
        _menuTurn = Invoke(
            [] {
                if (const auto panel = TowerUI::Instance()) panel->TutorialHideMenu();
            },
            kMenuHideDelay);
    }
    if (phase == kShopPhase || phase == kClosingPhase) {
        if (const auto lobby = LobbyScene::Current()) lobby->AllClosePopUp();
    }
    if (CheckType(_curPhaseData.CheckType) == CheckType::Lobby) BringBackTheTower(false);
    OnStartTutorialAction(_curPhaseData);
}

// What a lobby phase points at first stands on the tower's page, which the player may have turned away from, and on
// the panel under the tower, which a sheet or a popup the player opened just before would hide. True when something
// had to move.
bool TutorialManager::BringBackTheTower(bool closePopups) {
    bool moved = false;
    const auto pager = LobbyScrollController::Instance();
    if (pager && (pager->CurScrollType() != LobbyScrollType::Main || pager->Heading() != LobbyScrollType::Main)) {
        pager->OnClickMoveContent(LobbyScrollType::Main, ShopLocationType::RecommendedShop, true,
                                  LobbyScrollController::kMoveSeconds);
        moved = true;
    }
    const auto panel = TowerUI::Instance();
    if (panel && panel->IsSheetOpen()) {
        panel->OnClickCloseSheet();
        moved = true;
    }
    const auto lobby = LobbyScene::Current();
    if (closePopups && lobby && lobby->IsOpenPop()) {
        lobby->AllClosePopUp();
        moved = true;
    }
    return moved;
}

Routine TutorialManager::EndTutorial() {
    co_await Wait::Frame();
    _tutorialProcess.Stop();
    _isTutorialPlay = false;
    _isStart = false;
    const TutorialDataGroupCSVData ended = _curPhaseData;
    if (ended.Index != 0) {
        Progress().SetTutorialInfo(ended.Index, true);
        // Its grants save; the phases they leave behind are passed below, once the end is written whole.
        _isPassing = true;
        EndTutorialSetup(ended);
        _isPassing = false;
    }
    if (IsVaildLinkSave(ended)) {
        for (const int phase : ended.SavePhases) {
            if (phase != 0) Progress().SetTutorialInfo(phase, true);
        }
    }
    // The last phase of the tutorial can leave others behind; they are passed before it closes for good.
    if (!PassLostPhases()) OffLineDataManager::Instance().SaveGameData(false);

    for (const int link : ended.LinkPhase) {
        if (link == 0 || Progress().GetOrAddTutorialInfo(link).IsComplete) continue;
        _bgImage->SetActive(true);
        const auto* row = TutorialDataGroupUtility::GetTutorialInfoData(link);
        _curPhaseData = row ? *row : TutorialDataGroupCSVData{};
        _tutorialProcess = StartTask(StartTutorial(link));
        co_return;
    }

    if (CheckType(ended.CheckType) == CheckType::Lobby) {
        if (const auto bar = CommonTopUIPopup::Instance()) bar->AppearTopUI(false);
    }
    _bgImage->SetActive(false);
    TweenAnimationUtility::ClosePopUpTween(objMainUIGroup, {}, _bgAlphaMaxValue);
}

// A lobby phase belongs to the lobby, a song's to the song: a player who leaves first (two taps at once can) finds
// it again at its next check, rather than pointing at what is gone.
bool TutorialManager::IsInItsScene() const {
    const bool inLobby = LobbyScene::Current() != nullptr;
    return CheckType(_curPhaseData.CheckType) == CheckType::Lobby ? inLobby : !inLobby;
}

void TutorialManager::AbandonPhase() {
    Log::Info("Tutorial phase {} is left with its scene", _curPhaseData.Index);
    for (Task* task : {&_tutorialProcess, &_endProcess, &_delayProcess, &_dialogProcess, &_eventProcess,
                       &_objectLoadProcess, &_menuTurn}) {
        task->Stop();
    }
    StopArrowSound();
    Init();
    _isTutorialPlay = _isStart = false;
    _bgImage->SetActive(false);
    objMainUIGroup->SetActive(false);
    SetTopBarBlock(false);
}

void TutorialManager::EndTutorialSetup(const TutorialDataGroupCSVData& row, bool passed) {
    const int phase = row.Index;
    if (phase == kCraftPhase) DataManager::Instance().InitNextLobbyRewardUseTime();
    // The tickets stand for those of a first song that did not end; a player past it has had them.
    if (phase == TICKET_TUTORIAL && !passed) {
        Trade tickets(LOBBY::BUY_TICKET);
        tickets.Write([] { Player().SetRealTicket(kTicketsForTheFirstBuild); });
        tickets.Make();
    }
    // The keys and the full gift box are what the next lessons open, wherever the phase ends; they are owed only
    // while those lessons are still to come.
    const bool teachesTheGiftBox = phase == DAILY_MISSION_TUT && (passed ? !IsOver() : bool(LobbyScene::Current()));
    if (teachesTheGiftBox) {
        Trade gifts(LOBBY::DAILY_REWARD_GOLD_KEY);
        gifts.Write([] {
            if (Player().GoldKey <= 1) Player().SetGoldKey(kGoldKeysAfterMissions);
            BonusBoxUtility::FTUEFinishCurrentConfig();
        });
        gifts.Make();
    }
    if (const auto lobby = LobbyScene::Current()) {
        if (phase == DAILY_MISSION_TUT && !passed) {
            Invoke(Bind(this,
                        [](TutorialManager& self) {
                            if (const auto scene = LobbyScene::Current()) scene->AllClosePopUp();
                            self.CheckTutorial(CheckType::Lobby);
                        }),
                   kLobbyRecheckDelay);
        }
        if (phase == kShopPhase || phase == kSwipePhase) {
            lobby->SetShopInduceSpine();
            lobby->SetNotificationRewardIcon();
        }
        if (phase == kCraftPhase) lobby->ForceCheckStarterBundle();
        if (phase == DAILY_MISSION_TUT || phase == kGiftPhase || phase == kMaterialPhase) {
            lobby->CheckBonusBox();
            lobby->SetTicketBoostIcon();
            lobby->SetAngelWingIcon();
            if (const auto panel = TowerUI::Instance()) panel->Refresh(false);
        }
        // What a phase opens shows its own look at once.
        lobby->CheckMissionNotice();
        if (const auto panel = TowerUI::Instance()) panel->RefreshLocks();
    }
    if (!passed) OnEndTutorialAction(row);
}

} // namespace KVRT
