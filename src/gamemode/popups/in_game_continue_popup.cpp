/*
 * Runs a single continue offer from opening to answer. Open stores the figures and both callbacks,
 * and its tween leads into StartOffer, which starts the countdown. Rubies, a rewarded video and
 * the VIP button end in Finish with the continue callback; the close button and a spent countdown
 * end there with the other one. A video holds the countdown, and its result waits in a queue that
 * OnFrame reads.
 */
#include "gamemode/popups/in_game_continue_popup.h"

#include <fmt/format.h>

#include "core/tasks/wait_second.h"
#include "data/play_data/play_data_manager.h"
#include "data/queries/language_utility.h"
#include "data/state/data_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "gamemode/clock/guitar_game_mode_utililty.h"
#include "gamemode/popups/late_close_button.h"
#include "gamemode/sound/sound_manager.h"
#include "services/analytics/analytics_manager.h"
#include "ui/popup/message_box_utility.h"
#include "ui/util/spine_utility.h"

namespace KVRT {
namespace {

constexpr auto kVideo = ADManager::AdFormat::REWARDED_VIDEO;

} // namespace

void InGameContinuePopup::Open(int stars, bool isTutorial, bool isHighLightPlay, int continueCount, int remainingScore,
                               Action<> onContinue, Action<> onClose) {
    AddPopUpIInterface();
    _stars = stars;
    _continueCount = continueCount;
    _remainingScore = remainingScore;
    _onContinue = std::move(onContinue);
    _onClose = std::move(onClose);
    _isVip = !DataManager::PlayerInfo.NeedsVideo();
    // Set before the opening tween, so the continue buttons already answer while the popup is
    // still sliding in.
    _isOffering = true;
    _canClose = _isWatchingAd = false;
    _blink.Stop();
    _timeGauge->SetActive(false);
    _closeButton->SetAlpha(0);

    SetActive(true);
    _rubyText->SetText(LanguageUtility::GetDescriptionFormat("RETRY_BY_GEM",
                                                             GuitarGameModeUtililty::ContinueNeedGoods(continueCount)));
    _adButton->SetActive(!_isVip);
    _vipButton->SetActive(_isVip);
    _hintSpine->SetActive(isTutorial);
    isTutorial ? SpineUtility::SetAnimation(_hintSpine, 0, "BasicNote", true) : SpineUtility::StopAnimation(_hintSpine);
    _opening =
        TweenAnimationUtility::OpenPopUpTween(_group, _bg, _bgAlpha, Bind(this, &InGameContinuePopup::StartOffer));
}

void InGameContinuePopup::StartOffer() {
    _closeFade = FadeInCloseButton(_closeButton, Bind(this, [](InGameContinuePopup& self) { self._canClose = true; }));

    _timeGauge->SetActive(true);
    _timeGauge->SetFillAmount(1);
    _countdown = Tween::Fill(_timeGauge, 0, _waitTime)
                     .Ease(Ease::Linear)
                     .OnComplete(Bind(this, &InGameContinuePopup::Finish, _onClose));
    // A video can be chosen before the opening has ended, in which case the countdown is created
    // during the ad and has to wait for ResumeAfterAd.
    if (_isWatchingAd) _countdown.Pause();

    // The star that a continue would play for blinks.
    const int shown = std::clamp(_stars + 1, 0, int(_starIcons.size()));
    for (int i = 0; i < std::ssize(_starIcons); ++i) _starIcons[i]->SetActive(i < shown);
    if (shown > 0) _blink = StartTask(Blink(_starIcons[shown - 1]));
    _descText->SetText(_remainingScore > 0
                           ? LanguageUtility::GetDescriptionFormat("COUNTINUE_CASE_1_1", _remainingScore)
                           : LanguageUtility::GetDescription("COUNTINUE_CASE_1_3"));
}

Routine InGameContinuePopup::Blink(Ref<Image> star) {
    while (true) {
        co_await WaitSecond::Get(_pointBlinkTime);
        star->SetActive(!star->IsActiveSelf());
    }
}

void InGameContinuePopup::OnClickItem() {
    if (!CanChoose()) return;
    // The goods are taken first. If that fails the offer stays open and its countdown runs on.
    if (PlayDataManager::IngameProc().InGameUseGoodsContinue(_continueCount) != PlayDataResult::Success) return;
    SoundManager::Instance().Play(FXSound::Purchase);
    Finish(_onContinue);
    AnalyticsManager::Instance().LogEvent(fmt::format("Continue_Play_Goods_{}", _continueCount));
}

void InGameContinuePopup::OnClickAD() {
    if (!CanChoose()) return;
    // Blocks every other choice until the ad reports back; a missing ad or an error lifts the
    // block through OnAdError.
    _isWatchingAd = true;
    _countdown.Pause();
    auto& ads = ADManager::Instance();
    if (!ads.IsValidAd(kVideo)) return OnAdError();
    ads.ShowAd(kVideo, ADManager::RewardAdType::Continue, {}, _adResults.Receiver(),
               Bind(this, &InGameContinuePopup::OnAdError));
}

void InGameContinuePopup::OnAdError() {
    ADManager::Instance().ShowErrorMsg(kVideo);
    ResumeAfterAd();
}

void InGameContinuePopup::ResumeAfterAd() {
    _isWatchingAd = false;
    _countdown.Play();
}

void InGameContinuePopup::OnFrame() {
    const auto result = _adResults.Take();
    if (!result) return;
    // A video without a reward only resumes the countdown, so the player can still choose another
    // way.
    if (!result->_rewardResult || result->_adType != ADManager::RewardAdType::Continue) return ResumeAfterAd();
    Finish(_onContinue);
    AnalyticsManager::Instance().LogEvent(fmt::format("Continue_Play_Ad_{}", _continueCount));
}

void InGameContinuePopup::OnClickVIP() {
    if (CanChoose() && _isVip) Finish(_onContinue);
}

void InGameContinuePopup::OnClickClose() {
    // Until the close button has faded in, a tap on it or the back key does nothing.
    if (CanChoose() && _canClose) Finish(_onClose);
}

void InGameContinuePopup::Finish(Action<> outcome) {
    // The first answer clears the flag, so a countdown that runs out after a tap, or a second tap,
    // finds nothing left to end.
    if (!std::exchange(_isOffering, false)) return;
    outcome();
    RemovePopUpIInterface();
    // Left running, the opening would start a countdown that ends the continued song.
    for (const Tween& tween : {_opening, _closeFade, _countdown}) tween.Kill();
    // A result left in the queue would otherwise be taken as an answer to the next offer.
    _adResults.Clear();
    MessageBoxUtility::MessageBoxClear();
    SetActive(false);
}

} // namespace KVRT
