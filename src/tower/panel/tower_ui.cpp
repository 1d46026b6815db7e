/*
 * Drives the lobby's tower panel: it shows what the next object or floor costs, switches the game
 * mode and starts a song. `Init` clears sheets and modes and ends in `SetCurInteriorData`, the
 * redraw that the mode switch, the play data callback and `OnFrame` also use. A song passes from
 * the press through the popups and an optional ad to `PlayMusic`, which takes the guard
 * `_playBtnOneTimePushCheck`, and then to `PayForSong`. Watched reward videos wait in
 * `_adResultQueue` until `OnFrame` hands them to `PlayAdResultProc`. An exit that starts no song
 * after the guard is taken has to clear it, or the play button and the mode switch stay dead.
 */
#include "tower/panel/tower_ui.h"

#include <fmt/format.h>

#include "core/scene/fade_in_out.h"
#include "core/scene/scene_base.h"
#include "core/util/sound_manager_entry_extension.h"
#include "data/play_data/play_data_manager.h"
#include "data/queries/key_value_info_utility.h"
#include "data/queries/language_utility.h"
#include "data/queries/music_queries.h"
#include "data/queries/shop_queries.h"
#include "data/queries/tower_queries.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/canvas/image.h"
#include "engine/input/input.h"
#include "gamemode/scenes/play_exit.h"
#include "lobby/buttons/lock_ui.h"
#include "lobby/music/secret_music_popup.h"
#include "lobby/scene/lobby_scene.h"
#include "lobby/scene/lobby_scroll_controller.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "services/analytics/analytics_manager.h"
#include "tower/model/tower_manager.h"
#include "tower/panel/panel_buttons.h"
#include "tower/panel/tower_view_link.h"
#include "ui/effects/appear_disappear_move_object.h"
#include "ui/goods/goods_get_manager.h"
#include "ui/popup/loading_block_utility.h"
#include "ui/popup/message_box_utility.h"
#include "ui/top_bar/common_top_ui_popup.h"
#include "ui/util/global_value_utility.h"
#include "ui/util/spine_utility.h"
#include "ui/widgets/common_button.h"
#include "ui/widgets/common_text.h"

namespace KVRT {
namespace {

using AdFormat = ADManager::AdFormat;
using RewardAdType = ADManager::RewardAdType;

// The tutorial phase that has to be complete before the mode switch opens.
constexpr int kChallengeModePhase = 14;
// Times both the coins' flight before `PayForSong` and the loading block over the panel, so the
// two end together.
constexpr float kPaymentDelay = 3;
constexpr int kSecretSong = 2; // MusicOptionType::Stage_Secret

bool IsChallengeUnlocked() {
    return TutorialManager::IsPhaseComplete(kChallengeModePhase);
}

void ShowToggle(Ref<SkeletonGraphic> spine, bool isOn) {
    SpineUtility::SetAnimation(spine, 0, isOn ? "On" : "Off", false, {.isBlend = true, .blendDuration = 0.25f});
}

// A mode other than these two hides both labels; a label that is not there is skipped.
void ShowModeLabels(const Ref<Node>& clear, const Ref<Node>& challenge, GameModeType mode) {
    if (clear) clear->SetActive(mode == GameModeType::ClearMode);
    if (challenge) challenge->SetActive(mode == GameModeType::ChallengeMode);
}

void OpenGoldShop() {
    if (const auto bar = CommonTopUIPopup::Instance()) bar->OnOpenShopPopup(ShopLocationType::GoldShop);
}

// Needs no panel, so the slide's callback in `SetCurInteriorData` can call it without holding one.
void SaveGame() {
    OffLineDataManager::Instance().SaveGameData();
}

} // namespace

void TowerUI::OnCreate() {
    _instance = this;
}

void TowerUI::OnDestroy() {
    // Ad results that no frame has taken yet are dropped with the panel.
    _adResultQueue.Clear();
    // A song's payment cut short by leaving the lobby another way must not leave the top bar blocked.
    if (_playBtnOneTimePushCheck) ReleaseInput();
    // Another panel may have registered itself before this one goes; its registration must stay.
    if (_instance == this) _instance = {};
}

// Returns the panel to its resting state, with no sheet and no mode, then redraws it with the menu
// sliding in. `isSave` is passed on to the redraw, which saves through the slide's callback.
void TowerUI::Init(bool isSave) {
    // A road that pays is still on its way; it ends in its own `Init`.
    if (_isRoadRunning) return;
    if (_selectTowerImg) _selectTowerImg->SetSprite(nullptr);
    _towerIconSprite.reset();
    StopTimers();
    TowerViewLink::AppearTopUI();

    // The list holds groups of several sheets, so whichever was open is hidden without asking
    // which one it was.
    for (const auto& group : {_hideBG, _selectTowerGroup, _selectItemGroup, _selectImmediateGroup, _selectFloorGroup,
                              _tooltipGroup, _batchGroup, _batchAdGroup, _swapGroup, _towerGroup, _immediateGroup,
                              _tutorialBuildGroup, _batchProgressObj, _floorGroup}) {
        if (group) group->SetActive(false);
    }
    _playBtnOneTimePushCheck = false;
    _isFloorSheet = false;
    _curUiType = TowerUIType::None;
    for (const auto& title : {_progressRecipeTitle, _batchRecipeTitle}) {
        if (title) title->SetText("");
    }
    for (const auto& image : {_progressRecipeImg, _batchRecipeImg}) {
        if (!image) continue;
        image->SetSprite(nullptr);
        image->SetActive(false);
    }
    for (const auto& hand : {_clockRt_normal, _clockRt_largy}) {
        if (hand) hand->SetActive(false);
    }
    // These modes live in the manager and not in the panel, so hiding the groups does not end
    // them. A swap mode left on would make the checklist, song list and play buttons ignore
    // presses.
    auto& tower = TowerManager::Instance();
    tower.IsSwapMode = false;
    tower.IsImmediateMode = false;

    if (_progressCostObj) _progressCostObj->SetActive(true);
    if (_ticketBonusObj) _ticketBonusObj->SetActive(false);

    const bool unlocked = ShowModeLock();
    auto& player = DataManager::PlayerInfo;
    // The earlier mode has to be put back before the next line reads `CurrGameMode`, or the panel
    // would show the mission's mode.
    if (GlobalValueUtility::IsMarbleMissionPlay) player.SetCurrGameMode(player.PreGameMode);
    _curGameMode = player.CurrGameMode;
    // While the lesson is not done, a stored challenge mode is shown as classic; `_curGameMode`
    // itself keeps the stored value.
    const bool challenge = unlocked && _curGameMode == GameModeType::ChallengeMode;
    ShowToggle(_gameModeToggleSpine, challenge);
    // The panel is built with the classic caption; a lobby entered in the challenge must say so.
    ShowModeLabels(_clearModeLabel, _challengeModeLabel,
                   challenge ? GameModeType::ChallengeMode : GameModeType::ClearMode);

    // Comes last because it draws from the modes and selection that the steps above have reset.
    SetCurInteriorData(true, isSave);
}

// The floor's objects are all paid for: the panel offers the next floor.
bool TowerUI::IsFloorDone() const {
    return TowerViewLink::IsFloorDone();
}

void TowerUI::RefreshLocks() {
    for (const auto& lock : lockUIList) {
        if (lock) lock->Refresh();
    }
    // The lesson that opens the challenge says so as it ends: the switch must open with it.
    ShowModeLock();
}

// The notice shows exactly while the switch cannot be pressed. The result lets `Init` choose the
// toggle's side from the same answer.
bool TowerUI::ShowModeLock() {
    const bool unlocked = IsChallengeUnlocked();
    if (_gameModeToggleBtn) _gameModeToggleBtn->SetInteractable(unlocked);
    if (_gameModeLockedNoticeBtn) _gameModeLockedNoticeBtn->SetActive(!unlocked);
    return unlocked;
}

// The two flags are never both true: a subscriber sets `_isVipSub` alone, and `_isVip` is left for
// a VIP without a subscription.
void TowerUI::ReadVipStatus() {
    const auto& player = DataManager::PlayerInfo;
    _isVip = player.IsVip() && !player.IsVIPSubscriber;
    _isVipSub = player.IsVIPSubscriber;
}

// Redraws the panel for one of three cases: an object is left to buy, the floor is done and the
// next one is offered, or neither. `isAction` slides the menu in, and `isSave` counts only
// together with it and with no sheet open, since the save hangs on that slide.
void TowerUI::SetCurInteriorData(bool isAction, bool isSave) {
    auto& tower = TowerManager::Instance();
    auto& player = DataManager::PlayerInfo;
    // With a sheet open, only the figures change: sliding the sheet out would leave its blocker without controls.
    const bool isSheetOpen = IsSheetOpen();
    if (!isSheetOpen) {
        _selectType = TowerInteriorType::TypeA;
        _data = tower.GetInteriorData();
        _curSelectFloor = tower.CurFloorIndex;
        _curSelectTowerIndex = tower.CurTowerIndex;
    }
    // Read again even under an open sheet: `_data` stays with what the sheet selected, while the
    // price below follows the tower's present state.
    const TowerInteriorInfoCSVData* next = tower.GetInteriorData();
    int price = 0, balance = 0;
    // Notes the balances this redraw shows. `OnFrame` compares against them, so without this line
    // it would ask for a redraw in every frame.
    _shownBalances = {player.Ticket(), player.Gold()};
    if (_batchStateImg_largy && !isSheetOpen) _batchStateImg_largy->SetSprite(_lockStateSprite);

    ReadVipStatus();

    if (!isSheetOpen) {
        if (_selectBatchUI) _selectBatchUI->DisAppearAction();
        if (isAction && _progressUI) {
            _progressUI->AppearAction(AppearDisappearMoveObject::kDefaultTime, 0, [isSave] {
                if (isSave) SaveGame();
            });
        }
    }

    // Must be settled before the price and `SetRecipeInfo`, which both read `_isClone`. A floor
    // without a record counts as no clone.
    const auto* floor = player.TowerInfo.GetTowerInfo(tower.CurTowerIndex, tower.CurFloorIndex);
    _isClone = floor && floor->IsClone;

    bool isFloorComplete = false;
    if (next) {
        // Objects are paid in tickets and the next floor in gold, so price and balance are always
        // set as a pair. With a `Cost` of 5 and a `CloneCost` of 3, a clone floor asks 3 tickets.
        price = _isClone ? next->CloneCost : next->Cost;
        balance = player.Ticket();
        if (_batchStateImg_largy && !isSheetOpen) _batchStateImg_largy->SetSprite(_makingStateSprite);
        SetRecipeInfo(next->Index, true);
        if (_ticketBonusObj) _ticketBonusObj->SetActive(false);
        _createTowerButton->SetDisabled();
        _installButton->SetActive(true);
    } else if (IsFloorDone()) {
        // From here the figures are gold: the install button gives way to the button that creates
        // the next floor.
        price = tower.GetNextFloorCost();
        balance = player.Gold();
        if (_needCreateTowerCount) _needCreateTowerCount->SetText(std::to_string(price));
        _createTowerButton->SetEnabled();
        _installButton->SetActive(false);
        isFloorComplete = true;
    } else {
        // No object to buy, yet the floor is not done: price and balance stay 0, and this branch
        // leaves the install button's visibility alone.
        _createTowerButton->SetDisabled();
    }

    if (_needBatchCount) _needBatchCount->SetText(std::to_string(price));
    _normalPlayButton->UpdateUI();
    _challengePlayButton->UpdateUI();
    _installButton->UpdateUI(price);
    // The next floor may be bought as soon as the last object is, but the floor is complete only once all are placed.
    _ticketProgress->UpdateUI(price, isFloorComplete, isFloorComplete && !tower.IsBatchCompleteTower());
    RefreshLocks();

    // Handles just the affordable case, and shows the price on both sides: a balance of 8 against
    // a price of 5 reads "5/5", not "8/5". With too small a balance the bar is left as it was.
    if (balance >= price && _batchProgressImg && !isSheetOpen) {
        if (_completeSprite.size() > 1) _batchProgressImg->SetSprite(_completeSprite[1]);
        _batchProgressImg->SetFillAmount(1);
        if (_batchCreateProgressTxt) _batchCreateProgressTxt->SetText(fmt::format("{}/{}", price, price));
    }
    SetTowerCreateCost();
}

// Shows the gold saved towards the next floor, whether or not the current floor still has objects
// to buy. Gold of 250 against a cost of 1000 fills a quarter and reads "250/1000"; 1200 stops at a
// full bar but still reads "1200/1000". A cost of 0 counts as full, which also avoids dividing by
// zero.
void TowerUI::SetTowerCreateCost() {
    if (!_topGoldprogressImg) return;
    const int gold = DataManager::PlayerInfo.Gold();
    const int cost = TowerManager::Instance().GetNextFloorCost();
    const float ratio = cost == 0 ? 1.f : float(gold) / float(cost);
    const bool isFull = ratio >= 1;
    _topGoldprogressImg->SetFillAmount(isFull ? 1.f : ratio);
    if (_topGoldProgressSprites.size() > 1) _topGoldprogressImg->SetSprite(_topGoldProgressSprites[isFull ? 1 : 0]);
    if (_topGoldTxt) _topGoldTxt->SetText(fmt::format("{}/{}", gold, cost));
}

// Decides whether buying this object would bring a recipe, and shows that on the progress or the
// batch widgets. Where a recipe row exists, its lock state overrides the first answer, so a recipe
// already unlocked is not announced again; a clone floor announces none.
void TowerUI::SetRecipeInfo(int interiorIndex, bool isProgress) {
    _isGetRecipe = RecipeInfoUtility::IsGetRecipeItem(interiorIndex);
    const RecipeInfoCSVData* recipe = RecipeInfoUtility::GetRecipeInfoDataByInteriorIdx(interiorIndex);
    if (recipe) _isGetRecipe = !DataManager::PlayerInfo.RecipeInfo.IsRecipeUnLock(recipe->Index);
    if (_isClone) _isGetRecipe = false;
    const Ref<Image> image = isProgress ? _progressRecipeImg : _batchRecipeImg;
    const Ref<CommonText> title = isProgress ? _progressRecipeTitle : _batchRecipeTitle;
    // `_isGetRecipe` is already set here, so it holds the right answer even when the widgets are
    // absent.
    if (!image || !title) return;
    image->SetActive(_isGetRecipe);
    title->SetText(_isGetRecipe ? LanguageUtility::GetDescription("GET_RECIPE") : "");
    if (!_isGetRecipe) return;
    // Another collection type keeps the sprite the image already has.
    switch (RecipeInfoUtility::GetCollectionType(interiorIndex)) {
        case CollectionType::Thema: image->SetSprite(_themaSprite); break;
        case CollectionType::NoteSkin: image->SetSprite(_noteSkinSprite); break;
        default: break;
    }
}

void TowerUI::SetProgressUI(bool isAppear) {
    if (!_progressUI) return;
    if (isAppear) {
        _progressUI->AppearAction();
    } else {
        _progressUI->DisAppearAction();
    }
}

bool TowerUI::IsMenuSliding() const {
    return _progressUI && _progressUI->IsAction();
}

// Shows a mode without storing it in the player's data; `OnGameModeChange` does that before
// calling here. A value other than the two modes leaves `_curGameMode` and the toggle alone, and
// the labels follow the mode that was kept.
void TowerUI::SetGameModeChange(GameModeType gamemode) {
    ShowModeLock();
    if (gamemode == GameModeType::ClearMode || gamemode == GameModeType::ChallengeMode) {
        _curGameMode = gamemode;
        ShowToggle(_gameModeToggleSpine, gamemode == GameModeType::ChallengeMode);
    }
    ShowModeLabels(_clearModeLabel, _challengeModeLabel, _curGameMode);
    SetCurInteriorData(false, false);
}

// Refused while a song is setting off: `PlayMusic` takes the price from the stored mode and
// `PayForSong` logs that mode after the delay, so a switch in between would log a mode that was
// not the one paid for.
void TowerUI::OnGameModeChange() {
    if (_playBtnOneTimePushCheck || !IsChallengeUnlocked()) return;
    _curGameMode = _curGameMode == GameModeType::ClearMode ? GameModeType::ChallengeMode : GameModeType::ClearMode;
    DataManager::PlayerInfo.SetCurrGameMode(_curGameMode);
    SetGameModeChange(_curGameMode);
    // Kept at once: a change of language reloads the save, and the choice must come back with it.
    SaveGame();
}

void TowerUI::OnClickDashBoard() {
    if (TowerManager::Instance().IsSwapMode || IsSheetOpen()) return;
    if (const auto lobby = LobbyScene::Current()) lobby->OnOpenDashBoard();
}

void TowerUI::OnClickSongs() {
    if (TowerManager::Instance().IsSwapMode || IsSheetOpen()) return;
    if (const auto lobby = LobbyScene::Current()) lobby->OnOpenMusicList();
}

// The song road.

void TowerUI::OnClickPlayBtn() {
    const auto& tower = TowerManager::Instance();
    // The guard is tested here but taken only in `PlayMusic`, so a popup closed on the way leaves
    // nothing to undo.
    if (tower.TochItem || tower.IsSwapMode || IsSheetOpen() || _playBtnOneTimePushCheck) return;
    _eventType = EventType::Play;
    // This index serves only to decide whether the secret song popup opens; on the ordinary road
    // `PlayMusic` picks its song anew.
    const int index = MusicGroupInfoUtility::GetDefaultMusicIndex(true, true);
    const MusicInfoCSVData* song = MusicInfoUtility::GetMusicInfoData(index);
    const MusicInfo* record = DataManager::PlayerInfo.MusicInfo.GetMusicInfo(index);
    const auto bar = CommonTopUIPopup::Instance();
    // The popup needs a secret song that has no record yet or still has ad plays left, and a top
    // bar to open it. Otherwise the press takes the ordinary road with index 0.
    if (song && song->OptionType == kSecretSong && (!record || record->RemainAdCount > 0) && bar) {
        bar->OpenSecretMusicPop(index, SecretMusicPopType::Play, Bind(this, [index](TowerUI& self, bool result) {
                                    self.CheckPlayMusic(index, result);
                                }));
        return;
    }
    CheckPlayMusic(0, false);
}

// Keeps the choice in members because the road goes on in later callbacks and frames, after the
// offer or the ad.
void TowerUI::CheckPlayMusic(int musicIdx, bool isSecret) {
    // A popup of this road closed by another screen's departure answers during the fade: the lobby is leaving.
    if (IsSceneInTransition()) return;
    _isSpecial = false;
    _isSecret = isSecret;
    _musicIdx = musicIdx;
    const ShopCSVData* item = nullptr;
    int recipeIndex = 0;
    const auto lobby = LobbyScene::Current();
    // Fills `item` and `recipeIndex` when there is a collection to offer. Either answer leads on
    // to the song; it only decides `_isSpecial`, which `PlayMusic` hands over with the selected
    // song.
    if (lobby && ShopInfoUtility::VaildCollectionInduce(item, recipeIndex)) {
        lobby->OpenCollectionPurchasePop(recipeIndex, item, Bind(this, [](TowerUI& self, bool isPlay) {
                                             self._isSpecial = isPlay;
                                             self.PlayMusicAfterOffer();
                                         }));
        return;
    }
    PlayMusicAfterOffer();
}

void TowerUI::PlayMusicAfterOffer() {
    ADManager& ads = ADManager::Instance();
    // Secret songs skip this ad. For the others the song waits: the result goes into the queue,
    // `OnFrame` takes it, and the `GamePlayCount` case calls `PlayMusic` with the stored index.
    if (!_isSecret && ads.CanShowInterstitial(ADManager::IntersitialAdType::PlayLevel) &&
        ads.IsValidAd(AdFormat::INTERSTITIAL)) {
        ads.ShowAd(AdFormat::INTERSTITIAL, RewardAdType::GamePlayCount, {}, _adResultQueue.Receiver(), {}, true);
        return;
    }
    PlayMusic(_musicIdx);
}

void TowerUI::PlayMusic(int musicidx) {
    // Another song has set off; a lock taken now would outlive the lobby.
    if (_playBtnOneTimePushCheck || IsSceneInTransition()) return;
    _playBtnOneTimePushCheck = true;
    // The given index counts only for a secret song: 57 with `_isSecret` plays 57, while 57
    // without it, or 0 in either case, falls back to the default choice.
    const int index =
        _isSecret && musicidx != 0 ? musicidx : MusicGroupInfoUtility::GetDefaultMusicIndex(_isSecret, false);
    _defaultMusicIndex = index;
    DataManager::InGameInfo.SetSelectedMusicIndex(index, false, _isSpecial, false);
    _musicInfo = MusicInfoUtility::GetMusicInfoData(index);

    auto& player = DataManager::PlayerInfo;
    // Returns before the gold price is looked up. On success the guard stays set, as the lobby is
    // being left.
    if (_musicInfo && _musicInfo->OptionType == kSecretSong && _isSecret) {
        if (PlayDataManager::LobbyProc().SecretBoxAdsPlay(index) != PlayDataResult::Success) return ClearGuard();
        AnalyticsManager::Instance().LogLevelStart(index, player.FloorLevel, player.CurrGameMode, "Lobby_MainPlay");
        TowerViewLink::ReleaseForSong();
        PlayExit::ToNextSong();
        return;
    }

    const int price = KeyValueInfoUtility::GetValue<int>(
        player.CurrGameMode != GameModeType::ClearMode ? "CHALLENGEPLAY_USE_GOLD" : "PLAY_USE_GOLD");
    // Checked before any coins fly; the guard goes first so that the player can press again after
    // visiting the shop.
    if (player.Gold() < price) {
        ClearGuard();
        MessageBoxUtility::MessageBoxConfirmCancel(LanguageUtility::GetDescription("NOT_ENOUGH_GOLD_MSG"),
                                                   &OpenGoldShop);
        return;
    }
    ADManager::Instance().StartedLevel();
    if (_musicInfo) {
        SoundManagerEntryExtension::Play(FXSound::Ap_Use);
        // `ReleaseInput` takes this block away again, from `PayForSong` or, if the panel goes
        // first, from `OnDestroy`.
        if (const auto bar = CommonTopUIPopup::Instance()) bar->SetBlockImg(true);
        if (const auto goods = GoodsGetManager::Instance()) {
            // The coins fly to the normal play button's coin in either mode.
            const Ref<PlayModeButton> button = _normalPlayButton;
            const Vec2 goal =
                button && button->CoinEffectTarget ? Vec2(button->CoinEffectTarget->Position()) : Vec2{0, 0};
            goods->SetGoodsUseAnimation(GoodsType::Gold, GoodsUseType::PLAY_LEVEL, {0, 0}, goal, price, false, false,
                                        false);
            goods->StartGoodsUseAnimation();
        }
    }
    // The flight above is only a picture: the gold is taken when this delay ends, at the price
    // worked out now.
    Tween::After(kPaymentDelay, Bind(this, &TowerUI::PayForSong, price));
    LoadingBlockUtility::LoadingFor(GetNode(), kPaymentDelay);
}

void TowerUI::PayForSong(int price) {
    // The top bar outlives the lobby: its block must go whatever happens here.
    ReleaseInput();
    if (IsSceneInTransition()) return ClearGuard();
    // The balance may have changed during the delay, so the payment can still be refused although
    // `PlayMusic` found enough gold.
    const PlayDataResult result = PlayDataManager::LobbyProc().PlayGameUseGold(price);
    if (result != PlayDataResult::Success) {
        ClearGuard();
        // The coins have already flown by now, so the bar is drawn again from the real balance.
        if (const auto bar = CommonTopUIPopup::Instance()) bar->UpdateUI();
        return;
    }
    auto& player = DataManager::PlayerInfo;
    AnalyticsManager::Instance().LogLevelStart(_defaultMusicIndex, player.FloorLevel, player.CurrGameMode,
                                               "Lobby_MainPlay");
    // The guard is left set after a successful payment, so no second press can pay for another
    // song while the lobby goes.
    TowerViewLink::ReleaseForSong();
}

// The guard is held from the press until the reward is handled or the video fails, so a second
// press cannot ask for another video.
void TowerUI::OnClickTicketAd() {
    if (_playBtnOneTimePushCheck) return;
    _playBtnOneTimePushCheck = true;
    if (!ADManager::Instance().IsValidAd(AdFormat::REWARDED_VIDEO)) {
        ADManager::Instance().ShowErrorMsg(AdFormat::REWARDED_VIDEO);
        return ClearGuard();
    }
    PlayRewardAdVideo(RewardAdType::TicketBonus);
}

// A watched video is only queued here; its reward is given from `OnFrame`. Both failure paths
// clear the running road, the guard and the top bar's block, whichever of them the caller had set.
void TowerUI::PlayRewardAdVideo(RewardAdType type) {
    ADManager::Instance().ShowAd(AdFormat::REWARDED_VIDEO, type, {},
                                 Bind(this,
                                      [](TowerUI& self, bool success, RewardAdType adType) {
                                          if (success) return self._adResultQueue.Push(true, adType);
                                          // A video that was not watched to its end leaves the road where it was.
                                          self._isRoadRunning = false;
                                          self.ClearGuard();
                                          self.ReleaseInput();
                                      }),
                                 Bind(this,
                                      [](TowerUI& self, std::string) {
                                          self._isRoadRunning = false;
                                          self.ClearGuard();
                                          self.ReleaseInput();
                                          ADManager::Instance().ShowErrorMsg(AdFormat::REWARDED_VIDEO);
                                      }),
                                 true);
}

void TowerUI::OnFrame() {
    if (Input::BackPressed() && !TutorialManager::AnyTutorialPlaying() && !_isRoadRunning) {
        // The scene's own check reads the modes in this frame too: the sheet closes after it, so that one press
        // closes only the sheet.
        if (_curUiType == TowerUIType::Swap) {
            Tween::After(0, Bind(this, &TowerUI::OnCloseSwap));
        } else if (_curUiType == TowerUIType::Immediate) {
            Tween::After(0, Bind(this, &TowerUI::OnClose));
        }
    }
    // Takes at most one result a frame and runs before the redraw below, so what the reward
    // changes can be shown in the same frame.
    if (const auto result = _adResultQueue.Take(); result && result->_rewardResult) PlayAdResultProc(*result);
    // A balance may change without a word to the panel (a developer's command, say); the panel shows it all the same.
    const auto& player = DataManager::PlayerInfo;
    // If 5 tickets and 100 gold are shown and the gold falls to 80, the pairs differ and a redraw
    // follows; it notes 5 and 80, so the next frame is quiet.
    if (_shownBalances != std::pair(player.Ticket(), player.Gold())) _isStateChanged = true;
    // The mark is cleared before the redraw, so a change reported during it is kept for the next
    // frame.
    if (std::exchange(_isStateChanged, false)) SetCurInteriorData(false, false);
}

// Continues the road that asked for the ad, chosen by the ad's type alone; what a road needs
// besides, such as `_musicIdx`, must still be in the members.
void TowerUI::PlayAdResultProc(ADManager::AdResutInfo result) {
    switch (result._adType) {
        case RewardAdType::GamePlayCount: return PlayMusic(_musicIdx);
        case RewardAdType::ImmdiateItem: return BatchAccel();
        case RewardAdType::SwapItem: return SwapByAd();
        case RewardAdType::CreateInterior: return MakeResult();
        case RewardAdType::TicketBonus: {
            // Cleared before the bonus is asked for, so a refusal cannot leave the buttons locked.
            ClearGuard();
            if (PlayDataManager::LobbyProc().LobbyTicketBonus(1) != PlayDataResult::Success) return;
            const auto goods = GoodsGetManager::Instance();
            // The ticket has been granted by this point; without the manager only its flight is
            // left out.
            if (!goods) return;
            goods->SetGoodsGetAnimation(GoodsType::Ticket, GetNode().Position(), 1, false, false, false);
            goods->StartGoodsGetAnimation(0, Bind(this, [](TowerUI& self) {
                                              if (self._ticketBonusObj) self._ticketBonusObj->SetActive(false);
                                          }));
            return;
        }
        default: return;
    }
}

void TowerUI::ClearGuard() {
    _playBtnOneTimePushCheck = false;
}

// A refused payment or video must give the screen back.
void TowerUI::ReleaseInput() {
    if (const auto bar = CommonTopUIPopup::Instance()) bar->SetBlockImg(false);
}

// `CHANGE_OFFLINE_DATA` only marks the panel for a later redraw, while the other codes redraw it
// at once. The codes that may start a lesson in `PlayDataResultCallback` have to be in this list
// too.
PlayDataCallbacks TowerUI::DeclaredCallbacks() const {
    return {LOBBY::PLAY_GAME_USE_GOLD, LOBBY::SUPPORT_REWARD_GOLD,   LOBBY::CREATE_TOWER_GET_GOLD,
            LOBBY::BUY_TICKET,         LOBBY::REWARDBOX_OPEN,        LOBBY::LOBBY_DOUBLE_BONUS,
            LOBBY::LOBBY_TICKET_BONUS, LOBBY::CREATE_USE_TICKET,     LOBBY::LUCKYBOX_OPEN,
            LOBBY::DAILY_REWARD_GOLD,  LOBBY::DAILY_REWARD_TICKET,   LOBBY::CHARGE_GOLD,
            LOBBY::BONUSBOX_OPEN,      LOBBY::ROULETTE_STATE_REWARD, LOBBY::CHANGE_OFFLINE_DATA};
}

void TowerUI::PlayDataResultCallback(PlayDataCode code, PlayDataResult result) {
    // Every save says so, whatever road changed the state: a pack from the shop, a box, a mission. The panel reads it
    // again once the change is whole, at the frame's next step, and not in the middle of the operation that saved.
    if (code == LOBBY::CHANGE_OFFLINE_DATA) {
        _isStateChanged = true;
        return;
    }
    // The redraw on the next line covers any change marked so far, so `OnFrame` need not repeat
    // it.
    _isStateChanged = false;
    SetCurInteriorData(false, false);
    // After these rewards a lobby lesson may have come due; one that is already playing is not
    // disturbed.
    const bool mayTeach = code == LOBBY::DAILY_REWARD_GOLD || code == LOBBY::CHARGE_GOLD ||
                          code == LOBBY::BONUSBOX_OPEN || code == LOBBY::ROULETTE_STATE_REWARD;
    if (!mayTeach || TutorialManager::AnyTutorialPlaying()) return;
    const auto tutorial = TutorialManager::Instance();
    if (!tutorial || !tutorial->CheckTutorial(CheckType::Lobby)) return;
    // Popups are closed and the shop page is left for the main page, so that the lesson does not
    // start behind them.
    if (const auto scene = SceneBase::Current()) scene->AllClosePopUp();
    const auto pager = LobbyScrollController::Instance();
    if (pager && pager->CurScrollType() == LobbyScrollType::Shop) {
        pager->OnClickMoveContent(LobbyScrollType::Main, ShopLocationType::RecommendedShop, true, 0.2f);
    }
}

} // namespace KVRT
