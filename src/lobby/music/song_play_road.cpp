#include "lobby/music/song_play_road.h"

#include "core/scene/fade_in_out.h"
#include "data/play_data/play_data_manager.h"
#include "data/play_data/trade.h"
#include "data/queries/language_utility.h"
#include "data/queries/shop_queries.h"
#include "data/state/data_manager.h"
#include "data/state/in_game_play_data.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/platform/settings.h"
#include "gamemode/popups/play_cost.h"
#include "gamemode/scenes/play_exit.h"
#include "lobby/music/music_list_type.h"
#include "lobby/scene/lobby_scene.h"
#include "services/analytics/analytics_manager.h"
#include "ui/goods/goods_get_manager.h"
#include "ui/popup/loading_block_utility.h"
#include "ui/popup/message_box_utility.h"
#include "ui/top_bar/common_top_ui_popup.h"

namespace KVRT {
namespace {

using AdFormat = ADManager::AdFormat;
using RewardAdType = ADManager::RewardAdType;

void CloseLobbyPopUps() {
    if (const auto lobby = LobbyScene::Current()) lobby->AllClosePopUp();
}

void OpenGoldShop() {
    if (!CommonTopUIPopup::Instance()) return;
    CloseLobbyPopUps();
    CommonTopUIPopup::Instance()->OnOpenShopPopup(ShopLocationType::GoldShop);
}

// A road that gives up leaves the counters on what the player has.
void ShowTrueBalance() {
    if (const auto bar = CommonTopUIPopup::Instance()) bar->UpdateUI();
}

void FlyCoins(int amount, Vec2 goal) {
    const auto goods = GoodsGetManager::Instance();
    if (!goods || amount <= 0) return;
    goods->SetGoodsUseAnimation(GoodsType::Gold, GoodsUseType::PLAY_LEVEL, {0, 0}, goal, amount, false, false, false,
                                {}, {}, true);
    goods->StartGoodsUseAnimation();
}

bool CheckAdPlayRubies() {
    if (DataManager::PlayerInfo.Ruby() >= SongPlayRoad::kAdPlayRuby) return true;
    MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription("钻石不足"));
    return false;
}

// Checked before anything is asked or paid: a song without a readable chart could only take the price and go nowhere.
bool CheckPlayable(const MusicInfoCSVData& song) {
    if (GameData::InGamePlayData::ReadChart(song, AssetGroup::LobbyScene)) return true;
    MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription("SONG_UNPLAYABLE_MSG"));
    return false;
}

RewardAdType RewardFor(const MusicInfoCSVData& song) {
    if (ListTypeOf(song) == MusicListType::Special) return RewardAdType::StagePreview;
    return ListTypeOf(song) == MusicListType::Secreat ? RewardAdType::SecretMusicBox : RewardAdType::None;
}

} // namespace

SongPlayRoad& SongPlayRoad::Instance() {
    if (!_instance) _instance = Node::Create("SongPlayRoad").Add<SongPlayRoad>();
    return *_instance;
}

bool SongPlayRoad::IsBusy() const {
    return _trip || IsSceneInTransition();
}

bool SongPlayRoad::Begin(const SongTap& tap) {
    if (IsBusy() || !tap.song || !CheckPlayable(*tap.song)) return false;
    _trip = Trip{tap, DataManager::PlayerInfo.CurrGameMode, CurrentPlayCost()};
    return true;
}

void SongPlayRoad::OnClickPlay(const SongTap& tap) {
    if (Begin(tap)) OfferSpecialChance(&SongPlayRoad::PlayInterstitalAD);
}

void SongPlayRoad::OnClickPlayAD(const SongTap& tap) {
    if (IsBusy() || !tap.song) return;
    // A player who needs no video plays as the video would let them, for nothing, at this tap.
    if (!DataManager::PlayerInfo.NeedsVideo()) return Unlock(tap, 0);
    if (!Settings::Get<bool>("channel/edition", false)) return WatchVideo(tap);
    // The channel edition's rubies stand for the video.
    if (!CheckPlayable(*tap.song) || !CheckAdPlayRubies()) return;
    MessageBoxUtility::MessageBoxConfirmCancel(LanguageUtility::GetDescription("是否花费200钻石解锁？"),
                                               Bind(this, &SongPlayRoad::PayRubies, tap));
}

void SongPlayRoad::PayRubies(SongTap tap) {
    if (CheckAdPlayRubies()) Unlock(tap, kAdPlayRuby);
}

void SongPlayRoad::Unlock(const SongTap& tap, int rubies) {
    if (!Begin(tap)) return;
    if (!RecordPlay(rubies)) return;
    PlayRewardAdVideo(RewardFor(*tap.song), true);
}

// The play that a video (or what stands for it) pays for is counted in one trade with its price as soon as it is
// paid, since the road's next steps come frames later and a kill there would keep the price and lose the play.
bool SongPlayRoad::RecordPlay(int rubies) {
    if (_trip->isPrepaid) return true;
    const int song = _trip->song->Index;
    LobbyPlayDataProc& lobby = PlayDataManager::LobbyProc();
    PlayDataResult result = PlayDataResult::Failed;
    switch (RewardFor(*_trip->song)) {
        case RewardAdType::StagePreview: result = lobby.HighlightAdPlay(song, rubies); break;
        case RewardAdType::SecretMusicBox: result = lobby.SecretBoxAdsPlay(song, rubies); break;
        default: break;
    }
    if (result != PlayDataResult::Success) {
        Abandon();
        if (result == PlayDataResult::NotEnoughRuby) CheckAdPlayRubies();
        ShowTrueBalance();
        return false;
    }
    _trip->isPrepaid = true;
    return true;
}

// The ordinary edition's road: the video, then the play it pays for.
void SongPlayRoad::WatchVideo(const SongTap& tap) {
    if (!Begin(tap)) return;
    if (!ADManager::Instance().IsValidAd(AdFormat::REWARDED_VIDEO)) return OnVideoError();
    PlayRewardAdVideo(RewardFor(*tap.song), false);
}

void SongPlayRoad::OnClickAdVideo(const SongTap& tap) {
    if (!tap.song || ListTypeOf(*tap.song) != MusicListType::Secreat || !Begin(tap)) return;
    if (!ADManager::Instance().IsValidAd(AdFormat::REWARDED_VIDEO)) return OnVideoError();
    PlayRewardAdVideo(RewardAdType::SecretMusicBox, false);
}

// Goes on to `next` whatever the answer.
void SongPlayRoad::OfferSpecialChance(Step next) {
    const ShopCSVData* item = nullptr;
    int recipeIndex = 0;
    const auto lobby = LobbyScene::Current();
    if (!ShopInfoUtility::VaildCollectionInduce(item, recipeIndex) || !lobby) return (this->*next)();

    lobby->OpenCollectionPurchasePop(recipeIndex, item, Bind(this, [next](SongPlayRoad& self, bool isPlay) {
                                         if (!self._trip) return;
                                         self._trip->isSpecial = isPlay;
                                         (self.*next)();
                                     }));
}

void SongPlayRoad::PlayInterstitalAD() {
    ADManager& ads = ADManager::Instance();
    if (!ads.CanShowInterstitial(ADManager::IntersitialAdType::MusicList) || !ads.IsValidAd(AdFormat::INTERSTITIAL)) {
        return InGamePlayProc();
    }
    ads.ShowAd(AdFormat::INTERSTITIAL, RewardAdType::GamePlayCount, {}, _adResultQueue.Receiver(),
               Bind(this, &SongPlayRoad::Abandon), true, false);
}

void SongPlayRoad::PlayRewardAdVideo(RewardAdType type, bool withoutVideo) {
    ADManager::Instance().ShowAd(AdFormat::REWARDED_VIDEO, type, {}, _adResultQueue.Receiver(),
                                 Bind(this, &SongPlayRoad::OnVideoError), true, withoutVideo);
}

void SongPlayRoad::OnVideoError() {
    Abandon();
    ADManager::Instance().ShowErrorMsg(AdFormat::REWARDED_VIDEO);
}

void SongPlayRoad::OnFrame() {
    if (const auto result = _adResultQueue.Take(); result && _trip) PlayAdResultProc(*result);
}

void SongPlayRoad::PlayAdResultProc(ADManager::AdResutInfo result) {
    if (!result._rewardResult) return Abandon();
    switch (result._adType) {
        case RewardAdType::GamePlayCount: return OfferSpecialChance(&SongPlayRoad::InGamePlayProc);
        case RewardAdType::SecretMusicBox:
            // The liked list counts the video when its gold play would be paid.
            if (_trip->fromLikedList) return OfferSpecialChance(&SongPlayRoad::InGamePlayProc);
            if (!RecordPlay(0)) return;
            return OfferSpecialChance(&SongPlayRoad::PlaySecretMusic);
        case RewardAdType::StagePreview:
            if (!RecordPlay(0)) return;
            return AdProcPlayMusic(true);
        default: break;
    }
    Abandon();
}

bool SongPlayRoad::IsPaidByVideo() const {
    if (!_trip->fromLikedList || ListTypeOf(*_trip->song) != MusicListType::Secreat) return false;
    const MusicInfo* record = DataManager::PlayerInfo.MusicInfo.GetMusicInfo(_trip->song->Index);
    return !record || record->RemainAdCount > 0;
}

void SongPlayRoad::InGamePlayProc() {
    if (!_trip->fromLikedList) {
        DataManager::InGameInfo.SetSelectedMusicIndex(_trip->song->Index, false, _trip->isSpecial);
    }
    const int gold = DataManager::PlayerInfo.Gold();
    if (gold < _trip->cost && !IsPaidByVideo()) {
        Abandon();
        return MessageBoxUtility::MessageBoxConfirmCancel(LanguageUtility::GetDescription("NOT_ENOUGH_GOLD_MSG"),
                                                          &OpenGoldShop);
    }
    FlyCoins(std::min(_trip->cost, gold), _trip->rowPosition);
    Tween::After(kPaymentDelay, Bind(this, &SongPlayRoad::Pay));
    // The payment waits for the coins. Meanwhile the tap is answered at once with the loading sign, which also
    // shows every other touch that the road is busy.
    LoadingBlockUtility::LoadingFor(GetNode(), kPaymentDelay);
}

void SongPlayRoad::Pay() {
    // Another screen has started a song during the wait.
    if (IsSceneInTransition()) return ShowTrueBalance();

    LobbyPlayDataProc& lobbyData = PlayDataManager::LobbyProc();
    const bool byVideo = IsPaidByVideo();
    // The gold counter answers a payment by leaving for the play scene.
    const PlayDataResult result =
        byVideo ? lobbyData.SecretBoxAdsPlay(_trip->song->Index) : lobbyData.PlayGameUseGold(_trip->cost);
    if (byVideo || result != PlayDataResult::Success) ShowTrueBalance();
    if (result != PlayDataResult::Success) return Abandon();

    Depart(false, byVideo ? "MusicLikeList_Secret" : _trip->fromLikedList ? "MusicLikeList" : "MusicList");
    if (byVideo) PlayExit::ToNextSong();
}

void SongPlayRoad::PlaySecretMusic() {
    AdProcPlayMusic(false);
}

void SongPlayRoad::AdProcPlayMusic(bool ishighlight) {
    Depart(ishighlight, ishighlight ? "MusicList_HighLight" : "MusicList_Secret");
    PlayExit::ToNextSong();
}

// The song and the mode that were paid for hold, whatever has been chosen since the tap.
void SongPlayRoad::Depart(bool ishighlight, const std::string& location) {
    const Trip& trip = *_trip;
    if (trip.list) {
        DataManager::Instance().MusicScrollPos[trip.fromLikedList ? SP_Music_Like : SP_Music_Stage] =
            trip.list->VerticalNormalizedPosition();
    }
    CloseLobbyPopUps();
    DataManager::PlayerInfo.SetCurrGameMode(trip.mode);
    DataManager::InGameInfo.SetSelectedMusicIndex(trip.song->Index, ishighlight, trip.isSpecial);
    AnalyticsManager::Instance().LogLevelStart(trip.song->Index, DataManager::PlayerInfo.FloorLevel, trip.mode,
                                               location);
}

} // namespace KVRT
