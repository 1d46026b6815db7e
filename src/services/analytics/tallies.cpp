/*
 * Fans each event out to the registered analytics services in the order of their list; with an
 * empty list an event goes nowhere.
 */
#include "services/analytics/tallies.h"

#include "engine/platform/settings.h"
#include "engine/scene/node.h"

namespace SmallKit::Tallies {

std::string TalliesData::AccountKey(const std::string& service) {
    // The service name is the last part of the setting's path, so it must be spelled as in the
    // settings.
    return Settings::Text("analytics/accountKeys/" + service);
}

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
