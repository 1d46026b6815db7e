#include "rewards/boxes/lobby_reward_buttons.h"

#include "data/queries/bonus_box_utility.h"
#include "data/queries/language_utility.h"
#include "data/state/data_manager.h"
#include "engine/base/time.h"
#include "engine/canvas/text.h"
#include "lobby/scene/lobby_scene.h"
#include "services/config/config_records.h"
#include "services/config/config_utility.h"
#include "ui/top_bar/common_top_ui_popup.h"

namespace KVRT {
namespace {

constexpr float kRefreshSeconds = 0.5f;

bool IsRouletteOffered() {
    const auto* config = ConfigUtility::Get<RouletteConfig>();
    return config && config->IsFeatureEnabled() && !DataManager::PlayerInfo.PXO;
}

} // namespace

void LobbyRewardButtons::OnClickGiftBox() {
    const auto topBar = CommonTopUIPopup::Instance();
    if (!topBar) return;
    const auto refresh = Bind(this, &LobbyRewardButtons::Refresh);
    topBar->OnOpenBonusBoxPop(ADManager::RewardAdType::NormalGiftBox,
                              Bind(this, [](LobbyRewardButtons& self, bool) { self.Refresh(); }), refresh);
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
    _sinceRefresh = 0;
    const PlayerInfoData& player = DataManager::PlayerInfo;
    const auto* gift = BonusBoxUtility::GetCurrentGiftConfig();
    const int required = gift ? gift->requiredBoxes : 0;
    _giftCount->SetText(
        LanguageUtility::GetDescriptionFormat("BONUSBOX_PROGRESS", DataManager::BonusBoxInfo.BoxesCollected, required));
    _giftFull->SetActive(BonusBoxUtility::IsBoxFull());
    _dailyBadge->SetActive(player.IsVaildDailyRewardUse());

    const bool offered = IsRouletteOffered();
    _rouletteButton->SetActive(offered);
    if (!offered) return;
    const bool ready = player.IsValidRouletUse();
    _rouletteReady->SetActive(ready);
    _rouletteTimer->GetNode().SetActive(!ready);
    if (!ready) {
        const TimeSpan left = player.NextRouletUseRemaindTime();
        _rouletteTimer->SetText(fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds()));
    }
}

} // namespace KVRT
