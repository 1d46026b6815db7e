/*
 * Starts a lobby song by one of two routes. The gold route checks the balance, flies the coins and
 * after a delay charges the gold and selects the song; the video route asks in a popup, books the
 * play and leaves without charging gold. The functions are static and work on DataManager's state,
 * so the delayed payment carries a copy of the song and looks the lobby up again. A separate
 * prompt offers new songs for a video.
 */
#include "rewards/missions/mission_song_play.h"

#include "core/scene/fade_in_out.h"
#include "data/play_data/play_data_manager.h"
#include "data/queries/key_value_info_utility.h"
#include "data/queries/language_utility.h"
#include "data/queries/music_queries.h"
#include "data/state/data_manager.h"
#include "data/tables/music_types.h"
#include "gamemode/scenes/play_exit.h"
#include "lobby/music/secret_music_popup.h"
#include "lobby/scene/lobby_scene.h"
#include "services/analytics/analytics_manager.h"
#include "tower/panel/tower_view_link.h"
#include "ui/goods/goods_get_manager.h"
#include "ui/popup/loading_block_utility.h"
#include "ui/popup/message_box_utility.h"
#include "ui/top_bar/common_top_ui_popup.h"

namespace KVRT {
namespace {

void CloseLobbyPopUps() {
    if (const auto lobby = LobbyScene::Current()) lobby->AllClosePopUp();
}

// Switches the mode only when the song asks for it, unlike PlayFree, which sets challenge mode for
// every song.
void Select(const MissionSongPlay::Song& song) {
    auto& player = DataManager::PlayerInfo;
    if (song.toChallenge) player.SetCurrGameMode(GameModeType::ChallengeMode);
    DataManager::InGameInfo.SetSelectedMusicIndex(song.index, false, false, song.isMarble);
}

} // namespace

bool MissionSongPlay::IsAdPlayType(const MusicInfoCSVData* song) {
    if (!song || song->OptionType != int(MusicOptionType::Stage_Secret)) return false;
    const auto* record = DataManager::PlayerInfo.MusicInfo.GetMusicInfo(song->Index);
    // A song without a record counts as having videos left; one with a record stops counting once
    // RemainAdCount reaches 0.
    return !record || record->RemainAdCount > 0;
}

int MissionSongPlay::PlayCost(GameModeType mode) {
    return KeyValueInfoUtility::GetValue<int>(mode == GameModeType::ChallengeMode ? "CHALLENGEPLAY_USE_GOLD"
                                                                                  : "PLAY_USE_GOLD");
}

void MissionSongPlay::AskForGoldShop() {
    MessageBoxUtility::MessageBoxConfirmCancel(LanguageUtility::GetDescription("NOT_ENOUGH_GOLD_MSG"), [] {
        CloseLobbyPopUps();
        if (const auto bar = CommonTopUIPopup::Instance()) bar->OnOpenShopPopup(ShopLocationType::GoldShop);
    });
}

void MissionSongPlay::OfferNewSongs(ADManager::RewardAdType type, AdResultQueue& results, Action<> release) {
    using AdFormat = ADManager::AdFormat;
    const auto watch = Bind(&results, [type, release](AdResultQueue& queue) {
        auto& ads = ADManager::Instance();
        // With no video ready, ShowAd is never reached, so `release` has to run here.
        if (!ads.IsValidAd(AdFormat::REWARDED_VIDEO)) {
            ads.ShowErrorMsg(AdFormat::REWARDED_VIDEO);
            return release();
        }
        ads.ShowAd(AdFormat::REWARDED_VIDEO, type, {}, queue.Receiver(release), [release](std::string) {
            release();
            ADManager::Instance().ShowErrorMsg(AdFormat::REWARDED_VIDEO);
        });
    });
    const char* ask =
        DataManager::PlayerInfo.NeedsVideo() ? "LOBBY_CHALLENGE_REFRESH_MSG" : "LOBBY_CHALLENGE_REFRESH_VIP_MSG";
    MessageBoxUtility::MessageBoxAdCancel(LanguageUtility::GetDescription(ask), watch, release, release,
                                          BtnStringType::Ad_Cacel);
}

bool MissionSongPlay::PlayForGold(const Song& song, Vec2 coinsTo, Action<> refused) {
    // Another song has set off; a lock taken now would outlive the lobby.
    if (IsSceneInTransition()) return false;
    // The mode in force before the play sets the price, also for a row that switches to challenge.
    const int cost = PlayCost(DataManager::PlayerInfo.CurrGameMode);
    // A balance equal to the cost passes. This check only decides whether the coins fly;
    // PlayGameUseGold has the last word when the delay is over.
    if (DataManager::PlayerInfo.Gold() < cost) {
        AskForGoldShop();
        return false;
    }
    if (const auto goods = GoodsGetManager::Instance()) {
        goods->SetGoodsUseAnimation(GoodsType::Gold, GoodsUseType::PLAY_LEVEL, {0, 0}, coinsTo, cost, false, false,
                                    false, {}, {}, true);
        goods->StartGoodsUseAnimation();
    }
    // Values only: the lobby may be gone by then.
    Tween::After(kPaymentDelay, [song, cost, refused] {
        // PayAndSelect also answers false when the lobby is gone, so `refused` runs then too and
        // must not count on a living screen.
        if (!PayAndSelect(song, cost) && refused) refused();
    });
    // The block gets the same delay as the payment; change the two together.
    if (const auto lobby = LobbyScene::Current()) LoadingBlockUtility::LoadingFor(lobby->GetNode(), kPaymentDelay);
    return true;
}

bool MissionSongPlay::PayAndSelect(const Song& song, int cost) {
    if (!LobbyScene::Current()) return false;
    // Another screen has started a song during the wait: the coins that flew go back to the counter.
    if (IsSceneInTransition()) {
        if (const auto bar = CommonTopUIPopup::Instance()) bar->UpdateUI();
        return false;
    }
    // The gold is charged here, so the checks that can still stop the play stand above. On a
    // refusal UpdateUI brings the bar up to date after the coin flight.
    if (PlayDataManager::LobbyProc().PlayGameUseGold(cost) != PlayDataResult::Success) {
        if (const auto bar = CommonTopUIPopup::Instance()) bar->UpdateUI();
        return false;
    }
    auto& player = DataManager::PlayerInfo;
    // Logged before Select, so it carries the mode in force before a switch to challenge.
    AnalyticsManager::Instance().LogLevelStart(song.index, player.FloorLevel, player.CurrGameMode, song.location);
    CloseLobbyPopUps();
    TowerViewLink::ReleaseForSong();
    Select(song);
    return true;
}

void MissionSongPlay::PlayByVideo(const Song& song, Action<> closed) {
    const auto bar = CommonTopUIPopup::Instance();
    // No popup opens without the bar or the song's table row, so `closed` runs here to free the
    // caller.
    if (!bar || !MusicInfoUtility::GetMusicInfoData(song.index)) {
        if (closed) closed();
        return;
    }
    bar->OpenSecretMusicPop(song.index, SecretMusicPopType::Icon, [song, closed](bool accepted) {
        if (closed) closed();
        // Only an accepted and successfully booked play goes on; `closed` has already run by then
        // in either case.
        if (accepted && PlayDataManager::LobbyProc().SecretBoxAdsPlay(song.index) == PlayDataResult::Success) {
            PlayFree(song);
        }
    });
}

void MissionSongPlay::PlayFree(const Song& song) {
    CloseLobbyPopUps();
    auto& player = DataManager::PlayerInfo;
    // The current mode has to be saved before the next line overwrites it, or challenge mode would
    // be stored as the previous one.
    if (song.isMarble) player.SetPreGameMode(player.CurrGameMode);
    player.SetCurrGameMode(GameModeType::ChallengeMode);
    DataManager::InGameInfo.SetSelectedMusicIndex(song.index, false, false, song.isMarble);
    PlayExit::ToNextSong();
    AnalyticsManager::Instance().LogLevelStart(song.index, player.FloorLevel, player.CurrGameMode, song.location);
}

} // namespace KVRT
