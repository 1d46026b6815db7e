#include "services/analytics/tallies.h"

#include "engine/scene/node.h"

namespace SmallKit::Tallies {

void TalliesBase::OnCreate() {
    GetNode().KeepAcrossScenes();
}

void Tallies::SendEvent(const std::string& key, const AnalyticsData& data) {
    for (const auto& service : talliesServices) service->SendEvent(key, data);
}

void Tallies::SendEventWithRevenue(const std::string& key, double amount, const std::string& currency,
                                   const AnalyticsData& data) {
    for (const auto& service : talliesServices) service->SendEventWithRevenue(key, amount, currency, data);
}

} // namespace SmallKit::Tallies
