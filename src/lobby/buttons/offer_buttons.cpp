#include "lobby/buttons/offer_buttons.h"

#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/canvas/text.h"
#include "engine/platform/preferences.h"
#include "services/config/config_records.h"
#include "services/config/config_utility.h"
#include "ui/util/spine_utility.h"

namespace KVRT {
namespace {

constexpr auto kStarterBundleActive = "StarterBundle.Active";
constexpr auto kNoAdsActive = "LimitedNoAds.ActiveOnLastRefresh";

// Stores whether it is on now, and answers whether it was on at the last refresh.
bool SwapStoredFlag(const char* key, bool now) {
    auto& store = Preferences::Instance();
    const bool before = store.GetInt(key) == 1;
    store.SetInt(key, now ? 1 : 0);
    return before;
}

} // namespace

void OldVIPButton::Refresh() {
    const bool vip = DataManager::PlayerInfo.IsVip();
    GetNode().SetActive(vip);
    if (vip) SpineUtility::SetAnimation(_vipSpine, 0, "Idle", true);
}

void StarterBundleButton::Refresh() {
    const auto* config = ConfigUtility::Get<StarterBundleConfig>();
    if (!config) {
        GetNode().SetActive(false);
        return;
    }
    auto& player = DataManager::PlayerInfo;
    // The offer's window opens once, when the player has first played the songs it waits for.
    if (player.StarterBundleStartDate == DateTime() && config->ShouldShow()) {
        player.StartStarterBundle();
        OffLineDataManager::Instance().SaveGameData();
    }
    const TimeSpan left = player.StarterBundleStartDate.AddMinutes(config->ActiveTime()) - GameClock::Now();
    const bool active = left > TimeSpan() && !player.IsAdFree();
    // The flag is stored also when the offer is off, so that the next time it comes on counts as new.
    const bool wasActive = SwapStoredFlag(kStarterBundleActive, active);
    ShowPopup = active && !wasActive;
    // It stands beside the tower, with its time, while the offer runs.
    GetNode().SetActive(active);
}

void LimitedNoAdsButton::Refresh() {
    _countdown.Stop();
    const auto& player = DataManager::PlayerInfo;
    const bool active = player.HasLimitedNoAds();
    ShowPopup = SwapStoredFlag(kNoAdsActive, active) && !active;
    GetNode().SetActive(false);
    if (active && GetNode().IsActive())
        _countdown = StartTask(Countdown(int((player.LimitedNoAds - GameClock::Now()).TotalMinutes())));
}

Routine LimitedNoAdsButton::Countdown(int minutes) {
    for (; minutes > 0; --minutes) {
        _timerLabel->SetText(fmt::format("{}:{:02}", minutes / 60, minutes % 60));
        co_await Wait::RealSeconds(60);
    }
}

} // namespace KVRT
