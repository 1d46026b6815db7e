#include "core/scene/fade_in_out.h"
#include "core/scene/scene_loader.h"
#include "core/tasks/wait_second.h"
#include "data/play_data/trade.h"
#include "data/queries/language_utility.h"
#include "data/queries/music_queries.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/canvas/image.h"
#include "gamemode/popups/in_game_result_popup.h"
#include "gamemode/popups/play_cost.h"
#include "gamemode/sound/sound_manager.h"
#include "lobby/music/secret_music_popup.h"
#include "lobby/options/screen_shot_share_popup.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "tower/model/tower_manager.h"
#include "ui/effects/appear_disappear_move_object.h"
#include "ui/goods/goods_get_manager.h"
#include "ui/popup/message_box_utility.h"
#include "ui/top_bar/common_top_ui_popup.h"
#include "ui/widgets/text_count_animation.h"

namespace KVRT {
namespace {

using AdType = ADManager::RewardAdType;
using Interstitial = ADManager::IntersitialAdType;

constexpr auto kVideo = ADManager::AdFormat::REWARDED_VIDEO;
constexpr int kGoldShopIndex = 8;
constexpr float kFlightCloseDelay = 0.5f;
constexpr float kPauseAfterDoubling = 0.2f;

bool IsLockedSecret(int musicIndex) {
    const auto* song = MusicInfoUtility::GetMusicInfoData(musicIndex);
    if (!song || MusicOptionType(song->OptionType) != MusicOptionType::Stage_Secret) return false;
    const auto* record = DataManager::PlayerInfo.MusicInfo.GetMusicInfo(musicIndex);
    return !record || record->RemainAdCount > 0;
}

} // namespace

void InGameResultPopup::OnClickClose() {
    if (_isOfferOpen && _canCloseOffer && TakeGuard()) EndOffer();
}

void InGameResultPopup::OnClickAdRewardGoldDouble() {
    if (!_isOfferOpen || !TakeGuard()) return;
    auto& ads = ADManager::Instance();
    if (!ads.IsValidAd(kVideo)) return OnAdError();
    ads.ShowAd(kVideo, AdType::InGameResultDouble, {}, _adResults.Receiver(),
               Bind(this, &InGameResultPopup::OnAdError));
}

void InGameResultPopup::OnAdError() {
    ADManager::Instance().ShowErrorMsg(kVideo);
    ReleaseGuard();
}

void InGameResultPopup::OnClickVIPSubButton() {
    if (_isOfferOpen && TakeGuard()) StartTask(DoubleGold());
}

void InGameResultPopup::PlayAdResultProc(ADManager::AdResutInfo result) {
    if (result._adType == AdType::GamePlayCount_Next) return StartSong(_nextMusicIndex, false);
    if (result._adType == AdType::GamePlayCount_Retry) return StartSong(_musicIndex, false);
    if (!result._rewardResult || result._adType != AdType::InGameResultDouble) return ReleaseGuard();
    if (_isOfferOpen) StartTask(DoubleGold());
}

Routine InGameResultPopup::DoubleGold() {
    _isOfferOpen = false;
    // Once: the lobby repeats only an offer that is still pending.
    const PlayDataResult doubled = Trade()
                                       .Require(DataManager::PlayerInfo.IsGetDoubleGold)
                                       .Give(KVRT::RewardType::Gold, _goldTotal)
                                       .Write([] {
                                           DataManager::PlayerInfo.SetDoubleGoldFlag(false);
                                           DataManager::PlayerInfo.SetDoubleGold(0);
                                       })
                                       .Make();
    if (doubled != PlayDataResult::Success) co_return EndOffer();
    if (const auto topBar = CommonTopUIPopup::Instance()) topBar->_myGlod->RefreshUI();
    _bottomGroup->DisAppearAction();
    const auto counter = RowOf(RewardType::BonusGold).counter;
    counter->AddCount(_goldTotal);
    _goldTotal *= 2;
    co_await WaitSecond::Get(counter->AnimationTime() + kPauseAfterDoubling);
    EndOffer();
}

// An answered offer goes at once: under the flying goods, which take every touch, it would still look pressable. One
// answered while it was still sliding in goes when they have landed. The buttons come at once and are free to press,
// for the goods are saved already: a tap on one while they fly lands them and goes on to it.
void InGameResultPopup::EndOffer() {
    _isOfferOpen = false;
    _bottomGroup->DisAppearAction();
    if (FlyGoods(true)) {
        GoodsGetManager::Instance()->StartGoodsGetAnimation(
            kFlightCloseDelay, Bind(this, [](InGameResultPopup& self) { self._bottomGroup->DisAppearAction(); }), true);
    }
    _buttonGroup->AppearAction();
    ReleaseGuard();
}

// Only once; answers whether they are set to fly. The top bar shows the goods already, and the icons only land on it,
// so nothing need wait for them: after an offer they fly over a panel of their amounts, and on a road out of the
// result they fly beside it, with no panel, dimming or cover over the buttons.
bool InGameResultPopup::FlyGoods(bool onPanel) {
    SetNextButton();
    const auto goods = GoodsGetManager::Instance();
    if (std::exchange(_haveGoodsFlown, true) || !goods) return false;
    const auto fly = [&](GoodsType type, RewardType row, int amount) {
        goods->SetGoodsGetAnimation(type, RowOf(row).icon->Position(), amount, onPanel, true, false, true);
    };
    fly(GoodsType::Gold, RewardType::BonusGold, _goldTotal);
    fly(GoodsType::Ticket, RewardType::Ticket, _ticketTotal + _bonusTickets);
    return true;
}

// A road out of the result answers its tap at once; the goods that have not flown yet go beside it.
void InGameResultPopup::FlyGoodsBeside() {
    if (FlyGoods(false)) GoodsGetManager::Instance()->StartGoodsGetAnimation();
}

// The main button leads home whenever the player can afford the tower's next step.
void InGameResultPopup::SetNextButton() {
    const auto& player = DataManager::PlayerInfo;
    auto& tower = TowerManager::Instance();
    const bool isMarble = DataManager::InGameInfo.IsMarbleSongPlay(_musicIndex, DataManager::MissionInfo,
                                                                   _gameMode == GameModeType::ChallengeMode);
    const bool isMarbleWon = isMarble && _score >= DataManager::MissionInfo.MarbleMissionGoalScore;
    const bool canImprove = _stars < kMaxStars;

    bool showsRetry = _retryButton->IsActiveSelf();
    // A floor that the lobby has never laid out has no slot records, and would pass for a finished one.
    const bool hasFloor = !player.TowerInteriorInfo.TowerInteriorInfoList().empty();
    if (hasFloor && (tower.IsLastCreateInteriorItem() || tower.IsBatchCompleteTower())) {
        _leadsHome = player.Gold() >= tower.GetNextFloorCost();
        showsRetry = !_leadsHome && (isMarble ? !isMarbleWon : canImprove);
    } else if (tower.GetInteriorData()) {
        _leadsHome = hasFloor && tower.IsPlayWait();
        showsRetry = _leadsHome ? canImprove
                     : isMarble ? !isMarbleWon
                                : TutorialManager::IsPhaseComplete(kFirstSongPhase);
    }

    for (const auto& text : _playCostTexts) text->SetText(std::to_string(CurrentPlayCost()));
    _mainButtonImage->SetSprite(_mainButtonSprites[isMarbleWon && !_leadsHome]);
    _mainHomeCaption->SetActive(_leadsHome);
    _mainNextCaption->SetActive(!_leadsHome);
    _nextButton->SetActive(_leadsHome);
    _retryButton->SetActive(showsRetry);
}

// When the gold is short it offers more, and the action ends here.
bool InGameResultPopup::CheckPlayCost() {
    if (DataManager::PlayerInfo.Gold() >= CurrentPlayCost()) return true;
    if (CommonTopUIPopup::HasShop()) {
        CommonTopUIPopup::Instance()->OpenShopDetailPop(kGoldShopIndex);
    } else {
        MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription("NOT_ENOUGH_GOLD_MSG"));
    }
    ReleaseGuard();
    return false;
}

void InGameResultPopup::OnClickNextEvent() {
    if (_isBusy) return;
    if (!HasOffer()) SetNextButton();
    _leadsHome ? OnClickHome() : OnClickNext(_mainButton);
}

void InGameResultPopup::OnClickNext(Ref<Node> button) {
    // After an offer the price is checked once the song is known, for a secret one is free.
    if (!TakeGuard() || (!HasOffer() && !CheckPlayCost())) return;
    _useGoldTarget = button;
    FlyGoodsBeside();
    ChooseNextSong();
}

void InGameResultPopup::OnClickRetry(Ref<Node> button) {
    if (!TakeGuard() || !CheckPlayCost()) return;
    _useGoldTarget = button;
    FlyGoodsBeside();
    Retry();
}

void InGameResultPopup::ChooseNextSong() {
    const int candidate = MusicGroupInfoUtility::GetDefaultMusicIndex(true, true);
    const auto topBar = CommonTopUIPopup::Instance();
    if (!topBar || !IsLockedSecret(candidate))
        return PlayNextSong(MusicGroupInfoUtility::GetDefaultMusicIndex(true, false));

    const auto answer = [candidate](InGameResultPopup& self, bool accepted) {
        accepted ? self.StartSong(candidate, true) : self.PlayNextSong(MusicGroupInfoUtility::GetDefaultMusicIndex());
    };
    topBar->OpenSecretMusicPop(candidate, SecretMusicPopType::Play, Bind(this, answer));
}

void InGameResultPopup::PlayNextSong(int musicIndex) {
    _nextMusicIndex = musicIndex;
    if (!ShowInterstitial(Interstitial::NextLevel, AdType::GamePlayCount_Next, {})) StartSong(musicIndex, false);
}

void InGameResultPopup::Retry() {
    if (!ShowInterstitial(Interstitial::RetryLevel, AdType::GamePlayCount_Retry, {})) StartSong(_musicIndex, false);
}

void InGameResultPopup::StartSong(int musicIndex, bool isSecret) {
    // With no song to go on to, nothing is charged.
    if (!MusicInfoUtility::GetMusicInfoData(musicIndex)) return GoToLobby();
    if (isSecret || CheckPlayCost()) _next(musicIndex, isSecret);
}

// Answers whether one shows. Its end is queued as a result of `type`, unless `closed` takes it.
bool InGameResultPopup::ShowInterstitial(Interstitial kind, AdType type, Action<> closed) {
    constexpr auto kFormat = ADManager::AdFormat::INTERSTITIAL;
    auto& ads = ADManager::Instance();
    if (!ads.CanShowInterstitial(kind) || !ads.IsValidAd(kFormat)) return false;
    const ADManager::AdCloseCallback direct = [closed](bool, AdType) { closed(); };
    return ads.ShowAd(kFormat, type, {}, closed ? direct : _adResults.Receiver());
}

void InGameResultPopup::OnClickHome() {
    if (!TakeGuard()) return;
    FlyGoodsBeside();
    GoToLobby();
}

void InGameResultPopup::GoToLobby() {
    const Action<> leave = Bind(this, &InGameResultPopup::LeaveForLobby);
    if (!ShowInterstitial(Interstitial::GotoMenu, AdType::None, leave)) leave();
}

// The result stays under the fade, so that the button is seen to take the tap; the scene's end takes it away.
void InGameResultPopup::LeaveForLobby() {
    Leave();
    SceneLoader::Instance()->_loadsceneType = SceneType::Lobby;
    FadeInOut::Instance()->FadeOut();
}

void InGameResultPopup::OnClickLike() {
    _isLike = !_isLike;
    ShowLike();
    DataManager::PlayerInfo.MusicInfo.SetMusicLike(_musicIndex, _isLike);
    OffLineDataManager::Instance().SaveGameData();
}

void InGameResultPopup::ShowLike() {
    _likeImage->SetSprite(_isLike ? _likeOnSprite : _likeOffSprite);
}

void InGameResultPopup::OnOpenBonusBoxPop(AdType type) {
    const auto topBar = CommonTopUIPopup::Instance();
    if (!topBar || !TakeGuard()) return;
    const auto opened = [type](InGameResultPopup& self, bool success) {
        self.ReleaseGuard();
        if (!success) return;
        if (type == AdType::NormalGiftBox) self._giftOpenButton->SetActive(false);
        self._goldKeyMark->SetActive(DataManager::PlayerInfo.GoldKey > 0 || DataManager::PlayerInfo.IsVip());
    };
    topBar->OnOpenBonusBoxPop(type, Bind(this, opened), Bind(this, &InGameResultPopup::ReleaseGuard));
}

void InGameResultPopup::OnOpenScreenShotShare() {
    _flash = ScreenShotSharePopup::Flash(_screenShotBackdrop);
}

void InGameResultPopup::OpenSharePop() {
    const auto topBar = CommonTopUIPopup::Instance();
    const auto canvases = canvas();
    if (topBar && !canvases.empty()) topBar->OpenSharePop(canvases.front(), {});
}

} // namespace KVRT
