/*
 * Offers the free draw, the ten-draw for a video and the exchange of fragments on the shop page. A
 * loop restarted by `OnEnable` refreshes the countdown, the fragment count and the buttons each
 * second. Both draws run as steps of a trade that fill the panel, show it and credit the cards.
 * The next free time is kept in the save as UTC text, and that stored time, not the button,
 * decides whether a free draw may be made.
 */
#include "rewards/channel/yaro_gacha_store_manager.h"

#include <fmt/format.h>

#include "data/play_data/trade.h"
#include "data/state/saved_keys.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/canvas/text.h"
#include "rewards/channel/card_drawing_system.h"
#include "rewards/channel/yaro_gacha_panel.h"
#include "rewards/channel/yaro_static_manager.h"
#include "services/ads/ad_manager.h"
#include "ui/widgets/common_button.h"

namespace KVRT {
namespace {

constexpr const char* kNextFreeKey = "YaroOneGachaNextTime";
constexpr int kTenDraw = 10;

// Empty until a free draw has been stamped, which `IsWaiting` takes as no wait at all.
std::optional<DateTime> NextFreeDraw() {
    if (!SavedKeys::HasKey(kNextFreeKey)) return {};
    return DateTime::Parse(SavedKeys::GetString(kNextFreeKey));
}

} // namespace

bool YaroGachaStoreManager::IsWaiting() {
    const auto next = NextFreeDraw();
    return next && DateTime::UtcNow() < *next;
}

Ref<YaroGachaPanel> YaroGachaStoreManager::Panel() {
    // Looked up again on each call while it is still null, so a panel registered after `OnStart`
    // is found too.
    if (!_yaroGachaPanel) _yaroGachaPanel = YaroStaticManager::_YaroGachaPanel;
    return _yaroGachaPanel;
}

void YaroGachaStoreManager::OnStart() {
    Panel();
}

void YaroGachaStoreManager::OnEnable() {
    // Stopping first keeps a single loop running; `OnDisable` stops it again.
    _refresh.Stop();
    _refresh = StartTask(RefreshEverySecond());
}

Routine YaroGachaStoreManager::RefreshEverySecond() {
    while (true) {
        Refresh();
        co_await Wait::RealSeconds(1);
    }
}

void YaroGachaStoreManager::Refresh() {
    if (IsWaiting()) {
        const TimeSpan left = *NextFreeDraw() - DateTime::UtcNow();
        // With ninety seconds left this reads "1:30".
        oneTimeText->SetText(fmt::format("{}:{}", left.Minutes(), left.Seconds()));
        oneGachaBtn->SetInteractable(false);
    } else {
        oneTimeText->SetText("");
        oneGachaBtn->SetInteractable(true);
    }
    removeText->SetText(fmt::format("{}", SavedKeys::GetInt(YaroStaticManager::kFragmentKey)));
    // Stays pressable with too few fragments, so that `RemoveAds` can show its tip.
    removeAdsBtn->SetInteractable(!YaroStaticManager::HasRemovedAds());
}

// The free draw is one trade: the card drawn, the next free time stamped and the card credited, before the panel
// shows it face down. A kill while it turns loses nothing.
void YaroGachaStoreManager::FreeOneGacha() {
    const auto panel = Panel();
    if (!panel) return;
    Trade draw;
    // The button is refreshed only once a second and may lag behind, so the wait is checked again
    // as a condition of the trade.
    draw.Require(!IsWaiting()).Write(Action<>(Bind(this, &YaroGachaStoreManager::DrawOne, panel)));
    if (draw.Make() != PlayDataResult::Success) return;
    Refresh();
}

void YaroGachaStoreManager::DrawOne(Ref<YaroGachaPanel> panel) {
    panel->oneDrawResult = yaroCardDrawingSystem->DrawCard();
    panel->SetOneGachaCard();
    // Must come before `CreditWaiting`: this call marks the single draw as waiting, and without
    // that mark nothing would be credited.
    panel->ShowGachaResult(false);
    // Two minutes from now in UTC, the clock that `IsWaiting` compares with, so a change of time
    // zone does not shift the wait.
    SavedKeys::SetString(kNextFreeKey, DateTime::UtcNow().AddMinutes(2).ToString("yyyy-MM-ddTHH:mm:ssZ"));
    panel->CreditWaiting(false);
}

void YaroGachaStoreManager::AdsTenGacha() {
    ADManager::Instance().ShowAdThen(ADManager::RewardAdType::None,
                                     Bind(this, &YaroGachaStoreManager::TenGachaCallBack));
}

// The video watched pays for ten cards, counted and credited in one trade.
void YaroGachaStoreManager::TenGachaCallBack() {
    // Without a panel no draw is made, so nothing is counted either.
    if (const auto panel = Panel()) Trade().Write(Action<>(Bind(this, &YaroGachaStoreManager::DrawTen, panel))).Make();
}

void YaroGachaStoreManager::DrawTen(Ref<YaroGachaPanel> panel) {
    // New results are appended, so old ones left at the front would be shown and credited again.
    panel->ClearCardDrawResultList();
    for (int i = 0; i < kTenDraw; ++i) panel->AddCardDrawResultList(yaroCardDrawingSystem->DrawCard());
    panel->SetTenGachaCard();
    panel->ShowGachaResult(true);
    // Counts the whole ten-draw as one, while `DrawCard` has counted each of its ten cards; the
    // milestones in `YaroActivityPanel` read this counter.
    YaroStaticManager::AddCount(YaroStaticManager::kTenDrawCountKey, 1);
    panel->CreditWaiting(true);
}

// The fragments and the end of the videos they buy are one trade.
void YaroGachaStoreManager::RemoveAds() {
    Trade exchange;
    exchange.Require(!YaroStaticManager::HasRemovedAds()).Pay(Currency::AdFragment, kRemoveAdsFragments).Write([] {
        // `HasRemovedAds` looks only for the key, so the stored value does not matter.
        SavedKeys::SetString(YaroStaticManager::kRemoveAdsKey, "");
    });
    if (exchange.Make() != PlayDataResult::Success) {
        // The trade also fails when the adverts are already removed; only a lack of fragments
        // shows the tip.
        if (!exchange.Short()) return;
        if (noGetRemoveAdsTips) noGetRemoveAdsTips->SetActive(true);
        Log::Info("免广告碎片不足！");
        return;
    }
    Refresh();
}

} // namespace KVRT
