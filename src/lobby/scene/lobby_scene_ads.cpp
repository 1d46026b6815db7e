/*
 * Plays the lobby's reward videos and hands out what they earn: doubled gold, a secret song or a
 * boost. _oneTimeCheck is the shared lock: a tap takes it, and a second tap does nothing until it
 * is given back. A watched video only puts its result in _adResultQueue, with the lock still held;
 * PlayAdResultProc later frees the lock and picks the reward. A secret song goes on to the game
 * scene.
 */
#include "core/scene/fade_in_out.h"
#include "core/scene/scene_loader.h"
#include "data/play_data/play_data_manager.h"
#include "data/state/data_manager.h"
#include "data/tables/music_records.h"
#include "lobby/music/secret_music_popup.h"
#include "lobby/scene/lobby_scene.h"
#include "services/analytics/analytics_manager.h"
#include "ui/goods/goods_get_manager.h"
#include "ui/top_bar/common_top_ui_popup.h"

namespace KVRT {
namespace {

using RewardAdType = ADManager::RewardAdType;
constexpr auto kVideo = ADManager::AdFormat::REWARDED_VIDEO;

} // namespace

// Expects the lock to be held already. OnAdError gives it back, as does OnAdClosed when the video
// did not succeed, and PlayAdResultProc after one that did.
void LobbyScene::PlayRewardAdVideo(RewardAdType type) {
    ADManager::Instance().ShowAd(kVideo, type, {}, Bind(this, &LobbyScene::OnAdClosed),
                                 Bind(this, &LobbyScene::OnAdError), true);
}

void LobbyScene::OnAdClosed(bool success, RewardAdType type) {
    if (success) {
        _adResultQueue.Push(true, type);
    } else {
        _oneTimeCheck = false;
    }
}

void LobbyScene::OnAdError() {
    _oneTimeCheck = false;
    ADManager::Instance().ShowErrorMsg(kVideo);
}

void LobbyScene::PlayAdResultProc(bool success, RewardAdType type) {
    // Freed before the reward is handed out, so that a refused reward, or a type with no case
    // below, cannot leave the lobby locked.
    _oneTimeCheck = false;
    if (!success) return;
    switch (type) {
        case RewardAdType::InGameResultDouble: GrantDoubleGold(); break;
        case RewardAdType::SecretMusicBox: PlaySecretMusic(); break;
        case RewardAdType::TicketBoostAD: SetAdTicketBoostInfo(); break;
        case RewardAdType::AngelWingAD: SetAdAngelWingInfo(); break;
        default: break;
    }
}

void LobbyScene::OnClickDoubleGold() {
    if (std::exchange(_oneTimeCheck, true)) return;
    if (ADManager::Instance().IsValidAd(kVideo)) {
        PlayRewardAdVideo(RewardAdType::InGameResultDouble);
    } else {
        OnAdError();
    }
}

void LobbyScene::GrantDoubleGold() {
    // Copied before the claim, so the coins shown below match the amount claimed even if the claim
    // changes the field.
    const int gold = DataManager::PlayerInfo.DoubleGold;
    if (PlayDataManager::LobbyProc().LobbyDoubleGold(gold) != PlayDataResult::Success) return;
    const auto goods = GoodsGetManager::Instance();
    goods->SetGoodsGetAnimation(GoodsType::Gold, _lobbyRoot->Position(), gold, true, true, true);
    goods->StartGoodsGetAnimation(0, Bind(this, &LobbyScene::CheckGoldBonus));
}

void LobbyScene::OnClickSecretMusicPlay() {
    // The empty test stands first: the other way round, a tap with no song to offer would take the
    // lock and nothing would free it.
    if (_musicInfos.empty() || std::exchange(_oneTimeCheck, true)) return;
    CommonTopUIPopup::Instance()->OpenSecretMusicPop(_musicInfos.front()->Index, SecretMusicPopType::Icon,
                                                     Bind(this, &LobbyScene::OnSecretMusicClosed));
}

void LobbyScene::OnSecretMusicClosed(bool accepted) {
    _oneTimeCheck = false;
    if (accepted) PlaySecretMusic();
}

void LobbyScene::PlaySecretMusic() {
    // Asked again, since SetSecretMusicNotice may have rebuilt the list while the video or the
    // popup was up.
    if (_musicInfos.empty()) return;
    const auto result = PlayDataManager::LobbyProc().SecretBoxAdsPlay(_musicInfos.front()->Index);
    if (result == PlayDataResult::Success) AdProcPlayMusic(false);
}

void LobbyScene::AdProcPlayMusic(bool ishighlight) {
    // Needs a list with at least one song. The index is copied because the list is cleared at the
    // end.
    const int musicIndex = _musicInfos.front()->Index;
    DataManager::InGameInfo.SetSelectedMusicIndex(musicIndex, ishighlight);

    auto& loader = *SceneLoader::Instance();
    loader._loadsceneType = SceneType::Ingame;
    loader._useLoadScene = true;
    loader._loadingSceneType = SceneType::Loading;
    FadeInOut::Instance()->FadeOut();

    const auto& player = DataManager::PlayerInfo;
    AnalyticsManager::Instance().LogLevelStart(musicIndex, player.FloorLevel, player.CurrGameMode,
                                               ishighlight ? "MusicList_HighLight" : "MusicList_Secret");
    _musicInfos.clear();
}

} // namespace KVRT
