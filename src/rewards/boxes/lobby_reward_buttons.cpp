/*
 * Sends taps on the lobby's three reward buttons to the current lobby scene, doing nothing when
 * there is none, and rereads the daily badge every half second.
 */
#include "rewards/boxes/lobby_reward_buttons.h"

#include "data/state/data_manager.h"
#include "engine/base/time.h"
#include "lobby/scene/lobby_scene.h"

namespace KVRT {
namespace {

constexpr float kRefreshSeconds = 0.5f;

} // namespace

void LobbyRewardButtons::OnClickGiftBox() {
    if (const auto lobby = LobbyScene::Current()) lobby->OnOpenBonusBoxPop(ADManager::RewardAdType::NormalGiftBox);
}

void LobbyRewardButtons::OnClickDaily() {
    if (const auto lobby = LobbyScene::Current()) lobby->OnOpenDailyPopup();
}

void LobbyRewardButtons::OnClickRoulette() {
    if (const auto lobby = LobbyScene::Current()) lobby->OnOpenRoulettePop();
}

void LobbyRewardButtons::OnFrame() {
    _sinceRefresh += Time::UnscaledDelta();
    if (_sinceRefresh >= kRefreshSeconds) Refresh();
}

void LobbyRewardButtons::Refresh() {
    // Restarted here rather than in OnFrame, so a Refresh from OnEnable also begins a new half
    // second.
    _sinceRefresh = 0;
    _dailyBadge->SetActive(DataManager::PlayerInfo.IsVaildDailyRewardUse());
}

} // namespace KVRT
