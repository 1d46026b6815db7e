/*
 * Runs a board of stamp slots: a stamped slot gives its goods, and a full board gives a prize.
 * LoadData clears the old view, takes the current board, works out its state from MissionInfo and
 * places the theme with its slots. A tap on a slot or on a finished board first writes the reward
 * through a Trade and only then plays animations, so the reward does not depend on an animation
 * reaching its end. Slots reach the board through its Instance, and the board reaches them through
 * the placed theme item.
 */
#include "rewards/missions/stamp_mission_controller.h"

#include "core/assets/addressable_loader.h"
#include "core/util/sound_manager_entry_extension.h"
#include "data/play_data/play_data_manager.h"
#include "data/play_data/trade.h"
#include "data/queries/key_value_info_utility.h"
#include "data/queries/language_utility.h"
#include "data/queries/mission_queries.h"
#include "data/queries/music_queries.h"
#include "data/queries/music_thema_info_utility.h"
#include "data/queries/tower_queries.h"
#include "data/state/data_manager.h"
#include "engine/canvas/image.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "gamemode/scenes/play_exit.h"
#include "lobby/scene/lobby_scene.h"
#include "rewards/missions/mission_reward_flight.h"
#include "services/analytics/analytics_manager.h"
#include "tower/view/tower_item_controller.h"
#include "ui/top_bar/ui_manager.h"
#include "ui/util/global_value_utility.h"
#include "ui/util/spine_utility.h"
#include "ui/widgets/common_text.h"

namespace KVRT {
namespace {

constexpr int kRepeatingBoard = StampMissionInfoCSVData::RepeatingOrder;

GameData::MissionInfoData& Missions() {
    return DataManager::MissionInfo;
}

// Counts the slots already stamped, while StampMissionCount holds the stamps earned. With 5 earned
// and 3 here, two more slots can be stamped.
int StampedCount() {
    return int(Missions().StampRewardInfo.StampRewardInfoList().size());
}

void CloseLobbyPopUps() {
    if (const auto lobby = LobbyScene::Current()) lobby->AllClosePopUp();
}

// The board is done with, inside the trade of its prize: the next one starts empty, and the stamps beyond its slots
// carry over.
void FinishBoard(int slots) {
    auto& missions = Missions();
    missions.SetStampGetReward(true);
    // With 12 stamps on a board of 10 slots, 2 carry over; the lower bound keeps the count from
    // going negative. InitStampMission comes last so that it runs on the cleared claims and the
    // reduced count.
    missions.SetStampCount(std::max(0, missions.StampMissionCount - slots));
    missions.StampValueClear();
    missions.StampRewardInfo.Clear();
    MissionManager::Instance().InitStampMission();
}

// What the player sees once the board's prize is taken.
void ShowNextBoard() {
    // Release drops the current board as well as its view, so taps on the stamp button do nothing
    // until LoadData runs again.
    if (const auto tab = StampMissionController::Instance()) tab->Release();
    CloseLobbyPopUps();
}

} // namespace

// A slot.

void StampMissionItem::Release() {
    // Hides the slot's parts and drops its tap guard. The reward data stays, and SetMissionItem
    // replaces it right after this call.
    _oneTimeCheck = false;
    _rewardIcon->SetSprite(nullptr);
    _completeObj->SetActive(false);
    _rewardObj->SetActive(false);
    _btnSpine->SetActive(false);
    _completeSpine->SetActive(false);
}

void StampMissionItem::SetMissionItem(int rewardIndex) {
    Release();
    _rewardIndex = rewardIndex;
    const auto& missions = Missions();
    // Claims are looked up by reward index and not by the slot's place on the board.
    _isGetReward = missions.StampRewardInfo.GetStampRewardInfo(rewardIndex);
    _missionRewardData = MissionRewardInfoUtility::GetMissionRewardInfoData(rewardIndex);
    // True when every earned stamp is already placed. The slot then still shows its goods, but
    // without the button effect, and ignores taps.
    _useStamp = StampedCount() >= missions.StampMissionCount;
    // A reward index without a table row leaves the slot blank, since Release has just hidden
    // everything.
    if (!_missionRewardData) return;
    if (_isGetReward) {
        _completeObj->SetActive(true);
        return;
    }
    _rewardObj->SetActive(true);
    const auto kind = std::size_t(RewardType(_missionRewardData->RewardType));
    // The sprite list is indexed by the reward kind. A kind beyond its end keeps the empty sprite
    // from Release; a negative one becomes a huge unsigned number and fails the same test.
    if (kind < _rewardSprites.size()) _rewardIcon->SetSprite(_rewardSprites[kind]);
    _rewardCount->SetText(fmt::format("x{}", _missionRewardData->RewardValue));
    _btnSpine->SetActive(!_useStamp);
}

void StampMissionItem::OnClickGetReward() {
    // These flags date from the last SetMissionItem, so the trade below checks the claim and the
    // stamp count again against the live data.
    if (_isGetReward || _useStamp || _oneTimeCheck || !_missionRewardData) return;
    const int index = _missionRewardData->Index;
    const auto type = RewardType(_missionRewardData->RewardType);
    const int amount = _missionRewardData->RewardValue;
    // The slot is stamped with its goods at the tap; the stamp and the flight show it.
    const auto tab = StampMissionController::Instance();
    const int slots = tab ? tab->SlotCount() : 0;
    Trade stamp;
    stamp
        .Require(!Missions().StampRewardInfo.GetStampRewardInfo(index) && StampedCount() < Missions().StampMissionCount)
        .Write([index, slots] {
            // The claim has to be stored before the count is read: on a board of 10 with 9
            // stamped, the count becomes 10 and the board is complete. Without a tab `slots` is 0,
            // and LoadData sets the flag later instead.
            Missions().StampRewardInfo.SetStampRewardInfo(index);
            if (slots > 0 && StampedCount() >= slots) Missions().SetStampComplete(true);
        })
        .Write([type, amount] { PlayDataManager::LobbyProc().MissionReward(type, amount); });
    // On a failure nothing plays and the tap guard stays open, so the player can try again.
    if (stamp.Make() != PlayDataResult::Success) return;
    _oneTimeCheck = true;
    // Comes after the trade because the board redraws from the stored counts. It gets this slot so
    // that it can leave it alone while its stamp plays.
    if (tab) tab->ShowStamped(*this);
    _btnSpine->SetActive(false);
    _completeSpine->SetActive(true);
    SoundManagerEntryExtension::Play(FXSound::Stamp);
    // The animation drives two steps: its event swaps the goods for the stamped mark, and its end
    // starts the flight.
    SpineUtility::SetAnimation(_completeSpine, 0, "Intro", false,
                               {.complete = Bind(this, &StampMissionItem::Stamped),
                                .spineEvent = Bind(this, &StampMissionItem::OnStampEvent)});
}

void StampMissionItem::OnStampEvent(const SkeletonEvent& event) {
    if (event.name != "Stapm" || event.value != 1) return;
    _rewardObj->SetActive(false);
    _completeObj->SetActive(true);
}

void StampMissionItem::Stamped() {
    const auto type = RewardType(_missionRewardData->RewardType);
    const int amount = _missionRewardData->RewardValue;
    // The landing callback holds nothing of the slot and looks the tab up again, as either may be
    // gone by then. It lifts the block that ShowStamped set.
    FlyMissionReward(type, amount, GetNode().Position(), RewardType::TicketBoost, [] {
        if (const auto tab = StampMissionController::Instance()) {
            tab->SetBlock(false);
            tab->SetIsAction(true);
        }
    });
}

// The board.

void StampMissionController::Init() {
    // Only drops the references to the placed theme. Its node must be destroyed beforehand, which
    // is why Release calls DestroyNow first.
    _curThemaItem = {};
    _stampThemaObj = {};
    _stampCollectionImg->SetSprite(nullptr);
    _stampCollectionImg->SetActive(false);
    _blockObj->SetActive(false);
    _defaultRewardCount->SetText("");
    ResetPanel();
    _isDefaultReward = _oneTimeCheck = false;
    // Without a current board SlotCount answers 0, and OnClickStampEvent and ShowStamped return
    // early.
    _curStampMission = nullptr;
    _stampTitleTxt->SetLanguage("MISSION_STAMP_TITLE");
    _stampTipTxt->SetLanguage("MISSION_STAMP_TXT");
}

// Turns off what an earlier state switched on. ShowPanel only switches nodes on, so a change of
// state on a living panel has to pass through here first.
void StampMissionController::ResetPanel() {
    for (const auto& node :
         {_prevBtnObj, _defaultRewardBtnObj, _completeBtnObj, _completeCheckObj, _completeBlockObj, _tooltipObj}) {
        node->SetActive(false);
    }
    _btnSpine->SetActive(false);
    _completeSpine->SetActive(false);
    for (const auto& text : {_btnTxt, _tooltipTxt}) text->SetText("");
    _curMissionState = MissionState::None;
    // This caption stands for the Progress state, where ShowPanel sets no button text of its own.
    _btnTxt->SetLanguage("BUTTON_PREVIEW");
}

int StampMissionController::SlotCount() const {
    return _curStampMission ? int(_curStampMission->Rewards.size()) : 0;
}

// A slot just stamped: the board's count and the other slots follow at once, while the slot's own stamp plays.
void StampMissionController::ShowStamped(const StampMissionItem& stamped) {
    if (!_curStampMission) return;
    // Stays on until the goods of the stamped slot have landed.
    SetBlock(true);
    ResetPanel();
    // If that was the last slot, the trade has already set the complete flag, and the board moves
    // to CompleteWait here.
    SetState(StampedCount(), SlotCount());
    if (!_curThemaItem) return;
    const auto& rewards = _curStampMission->Rewards;
    const auto& slots = _curThemaItem->_stampMissionItemList;
    // The other slots are set anew because the stamp just spent may have been the last free one,
    // which turns their button effect off. Slot and reward pair up by position, so the shorter
    // list ends the loop.
    for (std::size_t i = 0; i < slots.size() && i < rewards.size(); ++i) {
        if (slots[i].Get() != &stamped) slots[i]->SetMissionItem(rewards[i]);
    }
}

void StampMissionController::Release() {
    if (_stampThemaObj) _stampThemaObj->DestroyNow();
    Init();
}

void StampMissionController::SetBlock(bool flag) {
    _blockObj->SetActive(flag);
}

void StampMissionController::LoadData() {
    Release();
    // Has to follow Release, which clears this pointer. With no board the view stays empty.
    _curStampMission = MissionManager::Instance().CurStampMissionData();
    if (!_curStampMission) return;
    // The repeating board shows a default picture with the amount of its prize, and it has no
    // preview.
    if (_curStampMission->Order == kRepeatingBoard) {
        _isDefaultReward = true;
        _stampCollectionImg->SetSprite(_defaultRewardSprite);
        _defaultRewardCount->SetText(
            fmt::format("x{}", KeyValueInfoUtility::GetValue<int>("DEFAULT_STAMP_COMPLITE_REWARD")));
    } else {
        _stampCollectionImg->SetSprite(MissionManager::Instance().GetStampRewardIcon());
    }
    // Without a sprite the image stays hidden.
    _stampCollectionImg->SetActive(bool(_stampCollectionImg->GetSprite()));

    const int stamped = StampedCount();
    const int slots = int(_curStampMission->Rewards.size());
    // At or beyond the last slot: a board with more stamps than slots must end too.
    if (stamped >= slots) Missions().SetStampComplete(true);
    // SetState goes by the stored flags and not by these counts, so the complete flag has to be
    // set before this call.
    SetState(stamped, slots);
    PlaceTemplate();
}

void StampMissionController::SetState(int stamped, int slots) {
    const auto& missions = Missions();
    if (missions.StampMissionComplete && missions.StampMissionGetReward) {
        const int recipe = _curStampMission->RewardCollection;
        // A board marked as taken whose recipe is still locked returns to CompleteWait, so its
        // prize can be taken. A prize of 0, or one without a recipe row, stays Complete.
        const bool prizeMissing = recipe != 0 && RecipeInfoUtility::GetRecipeInfoData(recipe) &&
                                  !DataManager::PlayerInfo.RecipeInfo.IsRecipeUnLock(recipe);
        _curMissionState = prizeMissing ? MissionState::CompleteWait : MissionState::Complete;
    } else {
        _curMissionState = missions.StampMissionComplete ? MissionState::CompleteWait : MissionState::Progress;
    }
    ShowPanel(_curMissionState, stamped, slots);
}

void StampMissionController::ShowPanel(MissionState state, int stamped, int slots) {
    const auto& missions = Missions();
    // Stored here as well because OnClickStampEvent calls this directly, without SetState.
    _curMissionState = state;
    const std::string progress = fmt::format("{}/{}", stamped, slots);
    switch (state) {
        case MissionState::Complete:
            _stampProgressImg->SetColor(_stampCompleteColor);
            _stampProgressImg->SetFillAmount(1);
            // Shows a full board whatever `stamped` says.
            _stampProgressTxt->SetText(fmt::format("{}/{}", slots, slots));
            _btnTxt->SetText("");
            _completeBtnObj->SetActive(true);
            _completeCheckObj->SetActive(true);
            _completeBlockObj->SetActive(true);
            break;
        case MissionState::CompleteWait:
            _stampProgressImg->SetColor(_stampCompleteColor);
            _stampProgressImg->SetFillAmount(1);
            _stampProgressTxt->SetText(progress);
            _btnTxt->SetLanguage("BUTTON_GET_REWARD");
            _btnSpine->SetActive(true);
            _completeBtnObj->SetActive(true);
            break;
        default:
            _stampProgressImg->SetColor(_stampProgressColor);
            // 3 of 10 slots fill the bar to 0.3; a board without slots gives 0 and avoids the
            // division.
            _stampProgressImg->SetFillAmount(slots > 0 ? float(stamped) / float(slots) : 0.f);
            _stampProgressTxt->SetText(progress);
            (_isDefaultReward ? _defaultRewardBtnObj : _prevBtnObj)->SetActive(true);
            // The tip shows only while an earned stamp waits to be placed, as with 3 stamped and 5
            // earned.
            if (stamped < missions.StampMissionCount) {
                _tooltipTxt->SetLanguage("MISSION_STAMP_TIP");
                _tooltipObj->SetActive(true);
            }
            break;
    }
}

void StampMissionController::PlaceTemplate() {
    const auto prefab = AddressableLoader::Load<Template>(MissionManager::Instance().GetThemaName(),
                                                          AssetFolder::Prefabs, AssetGroup::LobbyScene);
    // Without the prefab the panel still works but has no slots, which is why ShowStamped tests
    // _curThemaItem.
    if (!prefab) return;
    _curThemaItem = prefab->Instantiate<StampThemaItem>(_themaParent);
    _stampThemaObj = _curThemaItem->GetNode();
    const auto& rewards = _curStampMission->Rewards;
    const auto& slots = _curThemaItem->_stampMissionItemList;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // A picture with more slots than the board has rewards leaves the rest empty.
        if (i < rewards.size()) {
            slots[i]->SetMissionItem(rewards[i]);
        } else {
            slots[i]->Release();
        }
    }
}

void StampMissionController::OnClickStampEvent() {
    if (_oneTimeCheck || !_curStampMission) return;
    // Guards against a second tap. Branches that start nothing free it at the end, the preview
    // frees it through Release, and a taken prize frees it in ShowBoardReward.
    _oneTimeCheck = true;
    switch (_curMissionState) {
        case MissionState::Progress:
            if (_isDefaultReward) break;
            return PreviewReward();
        case MissionState::CompleteWait:
            if (!TakeBoardReward()) break;
            // The board reads as taken while its stamp and its prize play.
            ResetPanel();
            // FinishBoard has already moved MissionInfo on, so the state is passed in and not
            // worked out by SetState.
            ShowPanel(MissionState::Complete, SlotCount(), SlotCount());
            _completeSpine->SetActive(true);
            SoundManagerEntryExtension::Play(FXSound::MissionComplete);
            SpineUtility::SetAnimation(_completeSpine, 0, "Intro", false,
                                       {.complete = Bind(this, &StampMissionController::ShowBoardReward)});
            return;
        default: break;
    }
    _oneTimeCheck = false;
}

// A preview play of the board's prize, after which the lobby opens this popup again.
void StampMissionController::PreviewReward() {
    const int song = KeyValueInfoUtility::GetValue<int>("CRAFT_PREVIEW_MUSICIDX");
    DataManager::InGameInfo.SetSelectedMusicIndex(song, true);
    if (const auto* recipe = RecipeInfoUtility::GetRecipeInfoData(_curStampMission->RewardCollection)) {
        // A note skin or a theme is set for the preview by its own table index, found through the
        // recipe. For other kinds neither index changes and the song starts all the same.
        if (recipe->Recipe == int(CollectionType::NoteSkin)) {
            if (const auto* skin = MusicNoteSkinInfoUtility::GetMusicNoteSkinByRecipe(recipe->Index)) {
                GlobalValueUtility::gPreviewNoteSkinIndex = skin->Index;
            }
        } else if (recipe->Recipe == int(CollectionType::Thema)) {
            if (const auto* theme = MusicThemaInfoUtility::GetThemaDataByRecipe(recipe->Index)) {
                GlobalValueUtility::gPreviewThemaIndex = theme->Index;
            }
        }
    }
    UIManager::Instance().SetReserveOpenPopUp(PopUpType::Mission, 0);
    // Must come after the recipe lookup above, because it clears _curStampMission.
    Release();
    CloseLobbyPopUps();
    PlayExit::ToNextSong();
}

// The board's prize is taken at the tap, with the board's end; the animations show it.
bool StampMissionController::TakeBoardReward() {
    // A copy, so that the trade's writes and the log below keep this board's values while
    // FinishBoard moves the mission on.
    const StampMissionInfoCSVData board = *_curStampMission;
    const int slots = int(board.Rewards.size());
    // Null when the board names no recipe or the table has no row for it; the prize is then
    // rubies.
    const auto* recipe =
        board.RewardCollection != 0 ? RecipeInfoUtility::GetRecipeInfoData(board.RewardCollection) : nullptr;
    const int rubies = KeyValueInfoUtility::GetValue<int>("DEFAULT_STAMP_COMPLITE_REWARD");
    Trade prize;
    prize.Require(Missions().StampMissionComplete);
    if (recipe) {
        prize.Write([kind = CollectionType(recipe->Recipe), index = recipe->Index, board] {
            PlayDataManager::LobbyProc().StampMissionReward(kind, index);
            // The order advances only past an ordinary board with a recipe; the repeating board
            // keeps its order.
            if (board.Order != kRepeatingBoard) AddTo(Missions().StampMissionOrder, 1);
        });
    } else {
        prize.Write([rubies] { PlayDataManager::LobbyProc().MissionReward(RewardType::Ruby, rubies); });
    }
    // Written last, so the prize goes in before the claims and the stamp count are reset.
    prize.Write([slots] { FinishBoard(slots); });
    if (prize.Make() != PlayDataResult::Success) return false;
    AnalyticsManager::Instance().LogEvent(
        fmt::format("Stamp_Mission_Total_Complete_{}", recipe ? board.Order : kRepeatingBoard));
    // Kept for ShowBoardReward, which runs only after the stamp animation. A recipe of 0 there
    // means rubies.
    _prizeRecipe = recipe ? recipe->Recipe : 0;
    _prizeRubies = recipe ? 0 : rubies;
    return true;
}

void StampMissionController::ShowBoardReward() {
    if (_prizeRecipe != 0) {
        // The popups close before the tower is told of the recipe.
        ShowNextBoard();
        if (const auto tower = TowerItemController::Instance()) tower->GetRecipe(CollectionType(_prizeRecipe), {});
        _oneTimeCheck = false;
        return;
    }
    // Here the board stays open until the rubies have landed, as they fly from its own position.
    // It reads as Complete meanwhile, so a further tap on the button does nothing.
    FlyMissionReward(RewardType::Ruby, _prizeRubies, GetNode().Position(), RewardType::Ruby, [] { ShowNextBoard(); });
    _oneTimeCheck = false;
}

} // namespace KVRT
