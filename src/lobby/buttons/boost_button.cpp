/*
 * Drives the lobby's boost buttons: Refresh takes a snapshot from the subclass's Read, then shows
 * the first state that fits, in the order locked, running, gone for the day, waiting, offered.
 * While a boost runs, a countdown task writes the time and calls Refresh at its end, which moves
 * the button on to its next state. The subclasses supply the player's fields and the unlock
 * threshold; the rest is shared.
 */
#include "lobby/buttons/boost_button.h"

#include "core/util/date_time_extension.h"
#include "data/queries/language_utility.h"
#include "data/state/data_manager.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/text.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "services/config/config_records.h"
#include "services/config/config_utility.h"
#include "ui/util/spine_utility.h"
#include "ui/widgets/common_button.h"

namespace KVRT {
namespace {

constexpr int kUnlockPhase = 10;

int WholeSecondsUntil(DateTime end) {
    return int((end - GameClock::Now()).TotalSeconds());
}

} // namespace

bool LobbyBoostButton::IsFTUEOver() const {
    // With a config, a threshold of 5 songs unlocks at the fifth play; without one, the tutorial
    // phase decides instead.
    const auto* config = ConfigUtility::Get<FloatingButtonConfig>();
    if (!config) return TutorialManager::IsPhaseComplete(kUnlockPhase);
    return DataManager::PlayerInfo.TotalMusicPlayed >= UnlockPlays(*config);
}

void LobbyBoostButton::StopTimer() {
    _countdown.Stop();
}

void LobbyBoostButton::Refresh() {
    const State state = Read();
    const bool unlocked = IsFTUEOver();
    Node& node = GetNode();
    // Back to a common baseline, so that each branch below sets just what differs. The node must
    // come on again here because an earlier refresh may have hidden it for the day.
    _lockIcon->SetActive(false);
    node.SetActive(true);
    _button->SetInteractable(true);
    _time->SetText("");
    _adRemaindCount->SetText("");
    _adBadge->SetActive(false);

    if (!unlocked) {
        StopTimer();
        _button->SetInteractable(false);
        _lockIcon->SetActive(true);
        _spine->GetNode().SetActive(false);
        return;
    }
    if (state.running) {
        _spine->GetNode().SetActive(true);
        _outline->SetEnabled(false);
        SpineUtility::SetAnimation(_spine, 0, "Idle", true);
        // The old countdown stops before a new one is stored, or repeated refreshes of a running
        // boost would leave two tasks writing the same label.
        StopTimer();
        if (node.IsActive()) _countdown = StartTask(Countdown(state.end));
        return;
    }
    // No videos left hides the button only if nothing is waiting: a boost already earned with the
    // last video must still be there to start.
    if (!state.waiting && state.adsLeft <= 0) {
        StopTimer();
        node.SetActive(false);
        return;
    }
    _spine->GetNode().SetActive(true);
    _outline->SetEnabled(true);
    if (state.waiting) {
        _time->SetText(LanguageUtility::GetDescription("BUTTON_TICKETBOOST_ENABLE"));
        SpineUtility::SetAnimation(_spine, 0, "Off", true);
        return;
    }
    _time->SetText(LanguageUtility::GetDescription("BUTTON_GET_FREE"));
    if (ShowsAdsLeft()) {
        _adRemaindCount->SetText(std::to_string(state.adsLeft));
        _adBadge->SetActive(true);
    }
    SpineUtility::SetAnimation(_spine, 0, !DataManager::PlayerInfo.NeedsVideo() ? "Off_VIP" : "Off_AD", true);
}

// At zero the boost may still count as running for the rest of that second, so the refresh waits a frame each time
// rather than finding it running and starting over within the same call.
Routine LobbyBoostButton::Countdown(DateTime end) {
    // The fraction is dropped and the clock is not read again: with 3.6 seconds left it shows 3,
    // 2, 1 and ends about 0.6 seconds early. Refresh then starts a countdown from 0, which just
    // waits a frame and refreshes again, until the boost has ended.
    for (int left = WholeSecondsUntil(end); left > 0; --left) {
        _time->SetText(DateTimeExtension::ClockText(left));
        co_await Wait::RealSeconds(1);
    }
    co_await Wait::Frame();
    Refresh();
}

LobbyBoostButton::State TicketBoostButton::Read() const {
    auto& player = DataManager::PlayerInfo;
    // Must come before the count is read below. The values are matched to State by position, and
    // the two flags are both bool, so swapping them would still compile.
    player.CheckADTicketBoostCount();
    return {player.IsVaildTicketBoost(), player.IsVaildTicketBoostTime(), player.ADTicketBoostCount,
            player.TicketBoostEndTime};
}

int TicketBoostButton::UnlockPlays(const Config::FloatingButtonConfig& config) const {
    return config.UnlockTicketBoost();
}

LobbyBoostButton::State AngleWindButton::Read() const {
    auto& player = DataManager::PlayerInfo;
    player.CheckADAngelWingCount();
    return {player.IsVaildAngelWing(), player.IsVaildAngelWingTime(), player.ADAngelWingCount, player.AngelWingEndTime};
}

int AngleWindButton::UnlockPlays(const Config::FloatingButtonConfig& config) const {
    return config.UnlockAngleWing();
}

} // namespace KVRT
