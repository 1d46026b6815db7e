/*
 * Keeps the player's VIP flag in step with the subscription end stored in the player's state. A
 * completed purchase of a listed plan moves that end forward, and CheckVIP derives the flag from
 * it by comparing it with the game clock. The check runs when billing is ready, after each
 * purchase event and once a second from a background routine.
 */
#include "rewards/shop/vip_subscription_manager.h"

#include <algorithm>

#include "core/app/game_manager.h"
#include "data/play_data/goods.h"
#include "data/play_data/trade.h"
#include "data/queries/shop_queries.h"
#include "data/state/data_manager.h"
#include "services/billing/billing_manager.h"

namespace KVRT {
namespace {

Routine WatchSubscription() {
    while (true) {
        VipSubscriptionManager::CheckVIP();
        co_await Wait::RealSeconds(1);
    }
}

// The list must hold each plan's code name: a purchase whose name is missing from it adds no days.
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

// A default-constructed date means that no plan was ever stored. An end already past is still
// returned, so callers compare it with the clock themselves.
std::optional<DateTime> VipSubscriptionManager::SubscriptionEnd() {
    const DateTime end = DataManager::PlayerInfo.VipSubscriptionEnd;
    return end == DateTime() ? std::nullopt : std::optional(end);
}

void VipSubscriptionManager::CheckVIP() {
    const auto end = SubscriptionEnd();
    // At the exact end the flag is already false.
    DataManager::PlayerInfo.SetVipSubscriber(end && GameClock::Now() < *end);
}

void VipSubscriptionManager::OnStoreReady() {
    CheckVIP();
}

void VipSubscriptionManager::OnPurchaseCompleted(const PurchaseSuccessResponse& response) {
    const ShopCSVData* row = ShopInfoUtility::GetShopInfoDatabyProductID(response.ProductId);
    const ShopProductInfoCSVData* plan = row && IsSubscription(*row) ? FirstProductOf(row) : nullptr;
    if (plan) {
        // A plan bought before the last one ends follows it. Granted in the frame of the purchase, with its goods.
        Trade()
            .Write([days = plan->Value] {
                PlayerInfoData& player = DataManager::PlayerInfo;
                const DateTime now = GameClock::Now();
                // With 3 days left, a 7-day plan ends 10 days from now; with an end already past,
                // or none, it ends 7 days from now.
                player.VipSubscriptionEnd = std::max(now, SubscriptionEnd().value_or(now)).AddDays(days);
                player.VipSubscriptionBought = now;
            })
            .Make();
    }
    CheckVIP();
}

} // namespace KVRT
