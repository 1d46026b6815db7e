#include "lobby/scene/lobby_scene.h"

#include "core/app/game_manager.h"
#include "core/scene/fade_in_out.h"
#include "core/scene/scene_controll_manager.h"
#include "core/tasks/common_utility.h"
#include "data/queries/music_thema_info_utility.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/skeleton/skeleton.h"
#include "gamemode/sound/sound_manager.h"
#include "lobby/buttons/boost_button.h"
#include "lobby/buttons/offer_buttons.h"
#include "lobby/scene/lobby_scroll_controller.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "rewards/boxes/roulette_popup.h"
#include "rewards/missions/marble_mission_controller.h"
#include "rewards/missions/mission_manager.h"
#include "tower/view/tower_item_controller.h"
#include "ui/distant_view/distant_view.h"
#include "ui/goods/goods_get_manager.h"
#include "ui/top_bar/common_top_ui_popup.h"
#include "ui/top_bar/ui_manager.h"

namespace KVRT {
namespace {

// Left alone, the lobby only drifts (sky, the sun's rays, the crane, visitors, sparkles). The rays and the clouds are
// large, so each of these frames is drawn nearly whole, and on software GL a whole frame costs every core a little:
// two a second still show the drift, and let the processor sleep most of the time.
constexpr int kIdleFrameRate = 2;
// Under a popup's backdrop the lobby keeps a fifth of its light, and the popup shows still rows and buttons: one frame
// a second is enough for what moves there. Each is a whole one, since the sky behind the popup still drifts.
constexpr int kCoveredIdleFrameRate = 1;

template <class Button>
void Refresh(const Ref<Button>& button) {
    if (button) button->Refresh();
}

void BlockTopBar(bool blocked) {
    if (const auto topBar = CommonTopUIPopup::Instance()) topBar->SetBlockImg(blocked);
}

bool CameStraightFromSong() {
    return GameManager::SceneCtr->PrevScene() == SceneType::Ingame;
}

} // namespace

void LobbyScene::OnStart() {
    SceneBase::OnStart();
    MusicThemaInfoUtility::Instance().KeepPicturesAsFiles();
    TutorialManager::Create();
    AddPlayDataBaseCallback();
    Init();
    StartTask(StartScene());
}

void LobbyScene::Init() {
    _oneTimeCheck = false;
    CommonUtility::SetActive(_editButtonGroup, false);
}

Routine LobbyScene::StartScene() {
    const auto fade = FadeInOut::Instance();
    if (GameManager::SceneCtr->PrevGeneralScene() == SceneType::Ingame) {
        SoundManager::Instance().Play(FXSound::Default_BGM, 1, true);
    } else {
        if (const auto view = DistantView::Instance()) view->OpenLogo();
        // The title's sky carries on into the flight, which the cover would hide.
        fade->ForceFadeIn();
    }
    BlockUIInput();
    CreatePopUp();
    PrepareUnseenRoulettePrize();
    CheckFreeRoulette();
    RefreshNotices();
    BlockTopBar(true);

    co_await _towerItemController->LoadSAsyncTowerData(Bind(this, &LobbyScene::OnTowerInitialized), {});
    if (!CameStraightFromSong()) fade->ForceFadeIn();
    if (UIManager::Instance().IsVaildReservePop()) co_await OpenReservePopUp();
    // The lobby takes touches once it is seen whole: no fade over it and its controls in. Fixed waits here would
    // leave a lobby that looks ready and does not answer.
    co_await Wait::Until([fade] { return !fade || !fade->IsFade(); });
    co_await StartOtherAction();
    UnblockUIInput();
    AskFrameRate();
}

void LobbyScene::ShowRefundedGold() {
    const auto goods = GoodsGetManager::Instance();
    const bool refunded = std::exchange(DataManager::InGameInfo.RefundedGold, 0) > 0;
    const bool wheel = std::exchange(_isRoulettePrizeWaiting, false);
    if ((!refunded && !wheel) || !goods) return;
    goods->StartGoodsGetAnimation();
}

// The wheel's prize of a run that ended while it turned was granted and kept; it flies from the wheel's button once
// the lobby is in, and until then the count shows the balance before it.
void LobbyScene::PrepareUnseenRoulettePrize() {
    PlayerInfoData& player = DataManager::PlayerInfo;
    const int prize = std::exchange(player.UnseenRoulettePrize, 0);
    const auto goods = GoodsGetManager::Instance();
    if (prize <= 0 || !goods) return;
    const auto kind = RewardType(player.UnseenRoulettePrizeType);
    if (kind == RewardType::Gold || kind == RewardType::Ruby) {
        const Vec3 from = _rouletteGroup ? _rouletteGroup->Position() : Vec3(0);
        goods->SetGoodsGetAnimation(GoodsType(kind), from, prize, false, true, true);
        _isRoulettePrizeWaiting = true;
        // Still out of sight: the count steps back to what the icons will bring it up from.
        if (const auto topBar = CommonTopUIPopup::Instance()) topBar->UpdateUI();
    }
    OffLineDataManager::Instance().SaveGameData();
}

void LobbyScene::CheckFreeRoulette() {
    if (!DataManager::PlayerInfo.IsVaildFreeRouletUse()) return;
    DataManager::PlayerInfo.SetUseFreeRoulette(false);
    OffLineDataManager::Instance().SaveGameData();
}

void LobbyScene::RefreshNotices() {
    SetRouletteState();
    CheckShareNotice();
    SetCollectionNotice();
    SetTicketBoostIcon();
    SetAngelWingIcon();
    SetNotificationRewardIcon();
    CheckDahshBoardNotice();
    CheckLuckBox();
    // The doubled gold of a song left untaken waits here; the button shows nothing unless asked.
    CheckGoldBonus();
    Refresh(_oldVipButton);
    Refresh(_starterBundleButton);
    SetPlayServiceUI(GameServicePlatForm::PlayService);
}

void LobbyScene::OnTowerInitialized() {
    MissionManager::Instance().Init();
    CheckMission();
    CheckMissionNotice();
    CheckBonusBox();
    SetSecretMusicNotice();
    SetShopInduceSpine();
    RefreshMarbleButton();
    StartTask(WatchBuilds());
    if (CameStraightFromSong()) FadeInOut::Instance()->FadeIn();
}

void LobbyScene::RefreshMarbleButton() {
    CommonUtility::SetActive(_marbleButton, MarbleMissionController::PrepareMarblePage());
}

void LobbyScene::CheckMission() {
    if (MissionManager::Instance().CheckDailyMissions()) OffLineDataManager::Instance().SaveGameData();
}

Routine LobbyScene::StartOtherAction() {
    SyncSpineAnimation();
    const double slidesEnd = Time::Now() + GetMaxAppearDisappearDurationTime();
    co_await Wait::Until([this, slidesEnd] { return !IsAnyAppearDisappearMoving() || Time::Now() >= slidesEnd; });
    BlockTopBar(false);
    ShowRefundedGold();
    co_await CheckDailyReward();
    co_await CheckRouletteIntroPop();
    co_await CheckNotificationGiftIntroPop();
    if (const auto tutorial = TutorialManager::Instance()) tutorial->CheckTutorial(CheckType::Lobby);
    // A pack whose look was just tried is offered for sale once.
    if (const int tried = std::exchange(GlobalValueUtility::gSpecialChanceShopIndex, 0)) {
        OpenShopInducePopup(ShopPopUpType::TypeA, false, tried);
    }
    SetLobbyReward();
}

void LobbyScene::SetTicketBoostIcon() {
    Refresh(_ticketBoostButton);
}

void LobbyScene::SetAngelWingIcon() {
    Refresh(_angelWingButton);
}

PlayDataCallbacks LobbyScene::DeclaredCallbacks() const {
    using enum LOBBY;
    return {CREATE_TOWER_GET_GOLD, CRAFT_USE_CASH,       BUY_GOLD_KEY,          BUY_TICKET_BOOST,
            LUCKYBOX_OPEN,         BUY_PACKAGE,          DAILY_REWARD_GOLD_KEY, DAILY_REWARD_TICKET_BOOST,
            DAILY_MISSION_CLEAR,   DAILY_MISSION_REWARD, STAMP_MISSION_REWARD,  STAMP_DAILY_GET,
            COMPLETE_TOWER_OBJECT, BUY_OLD_VIP};
}

void LobbyScene::PlayDataResultCallback(PlayDataCode code, PlayDataResult result) {
    using enum LOBBY;
    if (result != PlayDataResult::Success || !GetNode().IsActive()) return;

    if (code.IsAnyOf(CREATE_TOWER_GET_GOLD, BUY_GOLD_KEY, DAILY_REWARD_GOLD_KEY)) {
        CheckBonusBox();
    } else if (code.IsAnyOf(CRAFT_USE_CASH, BUY_PACKAGE)) {
        SetShopInduceSpine();
        // A bundle's days without adverts end the starter offer: once bought it is not offered again.
        Refresh(_starterBundleButton);
    } else if (code.IsAnyOf(BUY_TICKET_BOOST, LUCKYBOX_OPEN, DAILY_REWARD_TICKET_BOOST)) {
        SetTicketBoostIcon();
        CheckLuckBox();
        CheckBonusBox();
    } else if (code.IsAnyOf(DAILY_MISSION_CLEAR, DAILY_MISSION_REWARD, STAMP_MISSION_REWARD, STAMP_DAILY_GET)) {
        CheckBonusBox();
        CheckMissionNotice();
        SetCollectionNotice();
    } else if (code == COMPLETE_TOWER_OBJECT) {
        CheckDahshBoardNotice();
    } else if (code == BUY_OLD_VIP) {
        StartTask(CheckDailyReward());
        Refresh(_oldVipButton);
        CheckBonusBox();
        SetTicketBoostIcon();
        SetAngelWingIcon();
    }
}

void LobbyScene::OnFrame() {
    if (const auto ad = _adResultQueue.Take()) PlayAdResultProc(ad->_rewardResult, ad->_adType);
    CloseMenuOnTouchElsewhere();
    LetClosedPopupsGo();
    SceneBase::OnFrame();
    AskFrameRate();
    // The distant view's slow motion lies over most of the screen: from the finger's landing, and while the tower or
    // the pages move under it or run on, it holds still, so that those frames draw only what the scroll moves.
    engine::Skeleton::HoldStillOnes(!engine::Input::Touches().empty() ||
                                    (_scrollController && _scrollController->IsScrolling()));
}

void LobbyScene::AskFrameRate() const {
    engine::Time::SetIdleFrameRate(IsMoving() ? 0 : IsOpenPop() ? kCoveredIdleFrameRate : kIdleFrameRate);
}

// What moves on its own for longer than a touch keeps the full rate: the start's flight and rise until the lobby takes
// touches (unless a popup of the start waits for the player), the wheel turning down to its prize, the goods flying,
// the die and the board's piece. A frame a second would show the prize's card a second late, the lobby would take its
// first touch only at its next idle frame, and the rest would move in jumps.
bool LobbyScene::IsMoving() const {
    const auto goods = GoodsGetManager::Instance();
    const auto board = MarbleMissionController::Instance();
    return (_inputBlocker->IsActiveSelf() && !IsOpenPop()) || (_roulettePopup && _roulettePopup->IsSpinning()) ||
           (goods && goods->IsFlying()) || (board && board->IsRolling());
}

void LobbyScene::OnAppPause(bool paused) {
    if (std::exchange(_pause, paused) && !paused) {
        _towerItemController->RefreshTowers();
        SetTicketBoostIcon();
        SetAngelWingIcon();
    }
    SceneBase::OnAppPause(paused);
}

void LobbyScene::OnDestroy() {
    // A song started from a reopened list can leave before the start sequence has let go of the top bar.
    BlockTopBar(false);
    RemovePlayDataBaseCallback();
    if (_roulettePopup) _roulettePopup->GetNode().Destroy();
    _adResultQueue.Clear();
    engine::Time::SetIdleFrameRate(0);
    engine::Skeleton::HoldStillOnes(false);
    SceneBase::OnDestroy();
}

} // namespace KVRT
