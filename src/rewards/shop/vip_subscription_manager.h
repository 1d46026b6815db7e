#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/namespaces.h"
#include "engine/base/date_time.h"

namespace CorvinaFramework::Coinlet {
struct PurchaseSuccessResponse;
}

namespace KVRT {

// Follows the VIP subscription: a granted plan adds its days to the end saved in the player's state, and the player
// counts as a subscriber until then.
class VipSubscriptionManager {
public:
    static constexpr std::array<std::string_view, 3> SubscriptionIDs{"SHOP_VIP_SUB_WEEKLY", "SHOP_VIP_SUB_MONTHLY",
                                                                     "SHOP_VIP_SUB_YEARLY"};

    // Hooks the purchase facade's events, and keeps the subscriber flag up to date.
    static void Init();
    // Sets `IsVIPSubscriber` from the stored end.
    static void CheckVIP();
    static std::optional<DateTime> SubscriptionEnd();

private:
    static void OnStoreReady();
    static void OnPurchaseCompleted(const CorvinaFramework::Coinlet::PurchaseSuccessResponse& response);
};

} // namespace KVRT
