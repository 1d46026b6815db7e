/*
 * Shows the ticket boost badge and its remaining time. Refresh plays the intro, whose event starts
 * the countdown and pays out the tickets; Hide serves both as the reset before that and as the end
 * once the boost runs out.
 */
#include "gamemode/popups/ticket_boost_display.h"

#include <fmt/format.h>

#include "core/util/date_time_extension.h"
#include "data/state/data_manager.h"
#include "engine/canvas/text.h"
#include "ui/util/spine_utility.h"

namespace KVRT {

void TicketBoostDisplay::Refresh(Action<> payOut) {
    // Stops an earlier countdown first, so repeated calls never leave two writing the same text.
    Hide();
    if (!DataManager::PlayerInfo.IsVaildTicketBoost()) return;
    _spine->SetActive(true);
    const auto onEvent = [payOut](TicketBoostDisplay& self, const SkeletonEvent& event) {
        // Other events of the intro are ignored; only "Time" with value 1 triggers the payout.
        if (event.name != "Time" || event.value != 1) return;
        self._timer = self.StartTask(self.CountDown());
        payOut();
    };
    SpineUtility::SetAnimation(_spine, 0, "Intro", false, {.spineEvent = Bind(this, onEvent)});
    SpineUtility::AddAnimation(_spine, 0, "Idle", true);
}

void TicketBoostDisplay::Hide() {
    _timer.Stop();
    _timeText->SetText("");
    _spine->SetActive(false);
}

Routine TicketBoostDisplay::CountDown() {
    const auto& player = DataManager::PlayerInfo;
    while (player.IsVaildTicketBoost()) {
        // The cast drops fractions, so 59.8 seconds left shows as 59.
        _timeText->SetText(FormatTime(int((player.TicketBoostEndTime - GameClock::Now()).TotalSeconds())));
        co_await Wait::RealSeconds(1);
    }
    Hide();
}

std::string TicketBoostDisplay::FormatTime(int seconds) {
    return DateTimeExtension::ClockText(seconds);
}

} // namespace KVRT
