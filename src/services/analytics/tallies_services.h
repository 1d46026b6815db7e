// The analytics services that could be registered with `Tallies`.
#pragma once

#include <set>

#include "services/analytics/tallies.h"

namespace CorvinaFramework {

// Holds actions back until the outside services are ready.
class ServicesDependency {
public:
    static void Init() {}
    static void DoWhenFinished(Action<> action);
    static void PerformActions();

    static inline bool IsFinished = false;

private:
    static inline std::vector<Action<>> Actions;
};

} // namespace CorvinaFramework

namespace SmallKit::Tallies {

class AttributionTallies : public TalliesBase {
public:
    static inline const std::set<std::string> IAPEvents{"purchased", "purchased_vip"};
    // The events that the attribution account knows, with their tokens from the setting "analytics/eventTokens".
    static std::map<std::string, std::string> EventTokens();
    static void Log(std::string_view message);

    void SendEvent(const std::string& key, const AnalyticsData& data) override {}
    void SendEventWithRevenue(const std::string&, double, const std::string&, const AnalyticsData&) override {}
    void TrackAdRevenue(const std::string& adPlatform, const std::string& adNetwork, double amount,
                        const std::string& currency) {}
    void DeferredDeeplinkCallback(const std::string& deeplinkURL) {
        SendEvent("deepSourceLinkOpen", {{"url", deeplinkURL}});
    }
    void ConversionValueUpdatedCallback(int conversionValue) const;
};

class AppEventsTallies : public TalliesBase {
public:
    static constexpr size_t MAX_NAME_LENGTH = 40, MAX_PARAMETERS_COUNT = 25, MAX_STRING_LENGTH = 100;

    // Logs why not.
    static bool IsValidEvent(const std::string& key, const AnalyticsData& data);

    void Init() override;
    void SendEvent(const std::string& key, const AnalyticsData& data) override;
    void SendEventWithRevenue(const std::string& key, double, const std::string&, const AnalyticsData& data) override {
        SendEvent(key, data);
    }

    bool IsSafe = false;
};

// Puts the game's events into the terms of `GameEventsService`.
class GameEventsTallies : public TalliesBase {
public:
    // The mediation network's name, which is a setting.
    static std::string AD_NETWORK();

    void Init() override;
    void SendEvent(const std::string& key, const AnalyticsData& data) override;
    void SendEventWithRevenue(const std::string& key, double amount, const std::string& currency,
                              const AnalyticsData& data) override;
};

} // namespace SmallKit::Tallies
