// Milestone events, with the counters that they keep in the preferences.
#pragma once

#include <optional>
#include <string>

#include "data/tables/tutorial_records.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_manager.h"

namespace AnalyticsEventSenders {

struct FirstOpenEvent {
    static void Send();
};

struct RetentionEvent {
    static void Send();
    static void LogAndSave(int day);
};

struct LevelCompletedEvent {
    // Counts one song result.
    static void LevelCompleted();
};

struct RewardedAdEventSender {
    static void Send(ADManager::RewardAdType rewardAd);
};

struct AdImpressionEvent {
    static void Register() {}
    static void SendToAppEvents(double revenue, const AnalyticsData& parameters);
};

struct IAPEvent {
    static float TotalRevenue();
    static void SetTotalRevenue(float total);
    static void Log(const ShopCSVData& shopInfo, ShopSource source, const PurchaseSuccessResponse& response) {}
    static void SendTotalPurchases();
    static void SendPurchased(const PurchaseSuccessResponse& response, const ShopCSVData& shopInfo);
    static void SendIndividualEvent(const PurchaseSuccessResponse& response, const ShopCSVData& shopInfo,
                                    ShopSource source);
};

struct IAPAnalyticsEvents {
    struct ID {
        std::string IapName; // a shop item's code
        ShopSource Source = ShopSource::Unknown;

        auto operator<=>(const ID&) const = default;
    };

    static std::optional<std::string> TryFindEvent(const std::string& iapName, ShopSource source);
};

// The new player's way through the tutorial and the first four songs.
struct FTUEAnalyticsEvents {
    static void Init();
    static void TutorialStarted(const TutorialDataGroupCSVData& row);
    static void TutorialEnded(const TutorialDataGroupCSVData& row);
    static void LogLevelStart();
    // After the song was counted.
    static void LogLevelEnd();
};

} // namespace AnalyticsEventSenders

namespace KVRT {
using namespace AnalyticsEventSenders;
}
