/*
 * Runs the small no-ads popups of the lobby and the labels that count down a timed offer. A popup
 * goes from Open to Close to OnClosed, which hides or destroys it once the closing tween is done.
 * A label restarts its countdown whenever it is enabled; the virtual Window and OnEnded let the
 * derived label change the length and the ending.
 */
#include "rewards/shop/no_ads_popups.h"

#include <fmt/format.h>

#include "data/state/data_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "lobby/scene/lobby_scene.h"
#include "services/config/config_records.h"
#include "services/config/config_utility.h"
#include "ui/popup/tween_animation_utility.h"
#include "ui/widgets/common_button.h"

namespace KVRT {
namespace {

const Config::StarterBundleConfig* BundleConfig() {
    return ConfigUtility::Get<Config::StarterBundleConfig>();
}

} // namespace

void NoAdsPopupBase::Open(Ref<LobbyScene> lobby) {
    lobbyScene = lobby;
    _isShowing = true;
    SetActive(true);
    if (_canvasGroup) _canvasGroup->SetInteractable(true);
    vipButton->onClick.Add(Bind(this, &NoAdsPopupBase::OnClickVip));
    AddPopUpIInterface();
    TweenAnimationUtility::OpenPopUpTween(objMainUIGroup, _bgImage, _bgAlphaMaxValue);
}

void NoAdsPopupBase::OnClickVip() {
    // Hides rather than destroys, so lobbyScene can still be read on the next line.
    Close(false);
    if (lobbyScene) lobbyScene->ClickedVipSubscription();
}

void NoAdsPopupBase::Close(bool isDestory) {
    // A second close during the tween stops here, so the handler and the popup registration are
    // taken back once per Open.
    if (!std::exchange(_isShowing, false)) return;
    if (_canvasGroup) _canvasGroup->SetInteractable(false);
    vipButton->onClick.Remove(Bind(this, &NoAdsPopupBase::OnClickVip));
    RemovePopUpIInterface();
    TweenAnimationUtility::ClosePopUpTween(objMainUIGroup, _bgImage, _bgAlphaMaxValue,
                                           Bind(this, &NoAdsPopupBase::OnClosed, isDestory));
}

void NoAdsPopupBase::OnClosed(bool isDestory) {
    if (isDestory) return GetNode().Destroy();
    SetActive(false);
}

TimeSpan StarterBundleTimerLabel::Window() const {
    return TimeSpan::FromMinutes(BundleConfig()->offerTime);
}

TimeSpan LimitedNoAdsTimerLabel::Window() const {
    return TimeSpan::FromDays(BundleConfig()->noAdsDays);
}

void StarterBundleTimerLabel::Refresh() {
    _timer.Stop();
    if (!BundleConfig()) return GetNode().SetActive(false);
    // A 60 minute window begun at 10:00 leaves 15 minutes at 10:45.
    const DateTime end = DataManager::PlayerInfo.StarterBundleStartDate + Window();
    _timer = StartTask(CountDown(end - GameClock::Now()));
}

Routine StarterBundleTimerLabel::CountDown(TimeSpan remaining) {
    // Worked out once, then counted down, as the label promises no more than a second's accuracy.
    for (; remaining > TimeSpan(); remaining = remaining - TimeSpan::FromSeconds(1)) {
        // Hours are the total, not the hour of the day: 26 hours left read as 26.
        timerLabel->SetText(
            fmt::format("{}:{}:{}", std::int64_t(remaining.TotalHours()), remaining.Minutes(), remaining.Seconds()));
        co_await Wait::RealSeconds(1);
    }
    // A window already past skips the loop and comes straight here.
    OnEnded();
}

void LimitedNoAdsTimerLabel::OnEnded() {
    const auto lobby = LobbyScene::Current();
    if (!lobby) return;
    lobby->AllClosePopUp();
    lobby->ForceCheckNoAdsExpired();
}

} // namespace KVRT
