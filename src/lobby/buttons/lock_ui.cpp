/*
 * Switches controls between their locked and open looks, and fades a notice in and out. LockUI
 * asks the virtual IsUnlocked at each refresh, so a subclass can add a way to open without
 * touching the display.
 */
#include "lobby/buttons/lock_ui.h"

#include <algorithm>

#include "data/state/data_manager.h"
#include "engine/canvas/canvas.h"
#include "lobby/tutorial/tutorial_manager.h"

namespace KVRT {

void LockUI::Refresh() {
    const bool unlocked = IsUnlocked();
    // Either node may be left unset, for a control that has just one of the two looks.
    if (normal) normal->SetActive(unlocked);
    if (locked) locked->SetActive(!unlocked);
}

bool LockUI::IsUnlocked() const {
    return TutorialManager::IsPhaseComplete(unlockedAt);
}

bool MissionButtonLockUI::IsUnlocked() const {
    if (LockUI::IsUnlocked()) return true;
    const auto* mission = DataManager::MissionInfo.DailyMissionInfo.GetMissionInfo(kOpeningMission);
    // A mission that is not found leaves the button locked.
    return mission && mission->IsComplete;
}

void LockedNoticeDisplay::OnCreate() {
    canvasGroup->SetAlpha(0);
}

void LockedNoticeDisplay::Show() {
    // The old sequence stops first, or it could go on to start its fade out against the new fade
    // in.
    _sequence.Stop();
    _fadeIn.Kill();
    _fadeOut.Kill();
    _sequence = StartTask(Sequence());
}

Routine LockedNoticeDisplay::Sequence() {
    // The rest of the way takes its share of the time: from alpha 0.25, 0.5 seconds becomes 0.375.
    // The clamp keeps the duration from going negative.
    const float alpha = std::clamp(canvasGroup->Alpha(), 0.f, 1.f);
    _fadeIn = Tween::Alpha(canvasGroup, 1.f, fadeInDuration * (1 - alpha));
    co_await _fadeIn;
    co_await Wait::Seconds(visibleDuration);
    // The way out does not wait on a slowed game.
    _fadeOut = Tween::Alpha(canvasGroup, 0.f, fadeOutDuration).Unscaled();
    co_await _fadeOut;
}

} // namespace KVRT
