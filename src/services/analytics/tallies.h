#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/component.h"
#include "services/namespaces.h"

namespace KVRT {
using AnalyticsValue = std::variant<bool, std::int64_t, double, std::string>;
// An event's parameters by name.
using AnalyticsData = std::map<std::string, AnalyticsValue>;
} // namespace KVRT

namespace SmallKit::Tallies {

struct TalliesData {
    static std::string LEVLE_COMPLETED(int levels) { return "level_completed_" + std::to_string(levels); }
    static std::string RENTENTION(int day) { return "D" + std::to_string(day); }
    static constexpr auto FIRST_OPEN = "first_open";
    static constexpr auto PURCHASED = "purchased";
    static constexpr auto AD_IMPRESSION = "ad_impression";

    // The parameters of an ad-revenue report.
    static constexpr auto REVENUE_PLATFORM = "platform";
    static constexpr auto REVENUE_NETWORK = "network";
    static constexpr auto REVENUE_AMOUNT = "amount";
    static constexpr auto REVENUE_CURRENCY = "currency";

    // The key of the account with an attribution service, from the setting "analytics/accountKeys".
    static std::string AccountKey(const std::string& service);
};

struct TalliesId {};

// An analytics service.
class TalliesBase : public Component {
public:
    void OnCreate() override;
    virtual void Init() {}
    virtual void SendEvent(const std::string& key, const AnalyticsData& data) = 0;
    virtual void SendEventWithRevenue(const std::string& key, double amount, const std::string& currency,
                                      const AnalyticsData& data) = 0;
};

// The publisher's analytics dispatcher: hands each event to every service. The game registers none.
class Tallies {
public:
    static void Init() { isInit = true; }
    static bool IsInit() { return isInit; }

    static void SendEvent(const std::string& key, const AnalyticsData& data = {});
    static void SendEventWithRevenue(const std::string& key, double amount, const std::string& currency,
                                     const AnalyticsData& data = {});
    template <class T>
    static Ref<T> GetService() {
        for (const auto& service : talliesServices) {
            if (const auto found = service.template As<T>()) return found;
        }
        return {};
    }

    static inline std::vector<Ref<TalliesBase>> talliesServices;

private:
    static inline bool isInit = false;
};

} // namespace SmallKit::Tallies
