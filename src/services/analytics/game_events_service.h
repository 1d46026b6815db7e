#pragma once

#include "engine/platform/service.h"
#include "services/analytics/tallies.h"

namespace KVRT {

// An outside service for game analytics and remote values. This form, the only one in the game, goes nowhere.
class GameEventsService : public Service<GameEventsService, GameEventsService> {
public:
    enum class Progression { Start, Complete, Fail };
    enum class Ad { Interstitial, RewardedVideo };
    struct Sale {
        std::string currency;
        int hundredths = 0;
        std::string itemType, itemId, cartType, receipt, signature;
    };

    virtual void Initialize() {}
    virtual void ReportProgression(Progression status, const std::string& first, const std::string& second, int score) {
    }
    virtual void ReportAdShown(Ad type, const std::string& network, const std::string& placement) {}
    virtual void ReportDesign(const std::string& name, const AnalyticsData& data) {}
    virtual void ReportSale(const Sale& sale) {}

    virtual bool AreRemoteValuesReady() const { return false; }
    virtual std::string RemoteValue(const std::string& key) const { return {}; }
    Event<> remoteValuesUpdated;
};

} // namespace KVRT
