#include "rewards/shop/vip_subscription_manager.h"

#include <algorithm>

#include "core/app/game_manager.h"
#include "data/play_data/goods.h"
#include "data/queries/shop_queries.h"
#include "data/state/data_manager.h"
#include "engine/base/clock.h"
#include "engine/platform/preferences.h"
#include "services/billing/billing_manager.h"

namespace KVRT {
namespace {

// Read once from the store, so that the watch does nothing but compare during a song.
std::optional<DateTime>& StoredEnd() {
    static std::optional<DateTime> end = [] {
        const Preferences& store = Preferences::Instance();
        return store.HasKey(VipSubscriptionManager::kEndKey)
                   ? DateTime::Parse(store.GetString(VipSubscriptionManager::kEndKey))
                   : std::nullopt;
    }();
    return end;
}

Routine WatchSubscription() {
    while (true) {
        VipSubscriptionManager::CheckVIP();
        co_await Wait::RealSeconds(1);
    }
}

bool IsSubscription(const ShopCSVData& row) {
    return std::ranges::find(VipSubscriptionManager::SubscriptionIDs, row.ItemCodeName) !=
           VipSubscriptionManager::SubscriptionIDs.end();
}

} // namespace

void VipSubscriptionManager::Init() {
    BillingManager& billing = BillingManager::Instance();
    if (billing.IsInitialized()) {
        OnStoreReady();
    } else {
        billing.OnInitialized.Add(Action<>(&VipSubscriptionManager::OnStoreReady));
    }
    billing.OnPurchaseCompleted.Add(
        Action<const PurchaseSuccessResponse&>(&VipSubscriptionManager::OnPurchaseCompleted));
    // Start-up runs again after a change of language; one watch is enough.
    static Task watch;
    if (!watch) watch = GameManager::Instance().StartTask(WatchSubscription());
}

std::optional<DateTime> VipSubscriptionManager::SubscriptionEnd() {
    return StoredEnd();
}

void VipSubscriptionManager::CheckVIP() {
    const auto end = SubscriptionEnd();
    DataManager::PlayerInfo.SetVipSubscriber(end && DateTime::UtcNow() < *end);
}

void VipSubscriptionManager::OnStoreReady() {
    CheckVIP();
}

void VipSubscriptionManager::OnPurchaseCompleted(const PurchaseSuccessResponse& response) {
    const ShopCSVData* row = ShopInfoUtility::GetShopInfoDatabyProductID(response.ProductId);
    const ShopProductInfoCSVData* plan = row && IsSubscription(*row) ? FirstProductOf(row) : nullptr;
    if (plan) {
        // A plan bought before the last one ends follows it.
        const DateTime now = DateTime::UtcNow();
        const DateTime from = std::max(now, SubscriptionEnd().value_or(now));
        StoredEnd() = from.AddDays(plan->Value);
        Preferences& store = Preferences::Instance();
        store.SetString(kEndKey, StoredEnd()->ToString("yyyy-MM-ddTHH:mm:ssZ"));
        store.Save();
    }
    CheckVIP();
}

} // namespace KVRT
