/*
 * Adapts the common analytics events to what single services accept. The attribution part maps
 * event names to tokens from the settings, the app events part checks limits once its start-up
 * dependency is done, and the game events part turns known keys into typed reports.
 * `ServicesDependency` holds back actions until the services that they need are ready.
 */
#include "services/analytics/tallies_services.h"

#include "data/state/saturating.h"
#include "engine/base/log.h"
#include "engine/platform/settings.h"
#include "services/analytics/game_events_service.h"

namespace CorvinaFramework {

void ServicesDependency::DoWhenFinished(Action<> action) {
    // Once finished, the action runs inside this call, before it returns to the caller.
    if (IsFinished) return action();
    if (action) Actions.push_back(action);
}

void ServicesDependency::PerformActions() {
    // The list is emptied before the first action runs. An action that queues another therefore
    // doesn't disturb the loop, and none runs twice.
    for (const auto& action : std::exchange(Actions, {})) action();
}

} // namespace CorvinaFramework

namespace SmallKit::Tallies {
namespace {

// Never converts: a parameter that is missing or held as another type gives the default. A count
// stored as a double isn't found as `std::int64_t`.
template <class T>
T Find(const char* name, const AnalyticsData& data, T defaultValue = {}) {
    const auto found = data.find(name);
    return found != data.end() && std::holds_alternative<T>(found->second) ? std::get<T>(found->second) : defaultValue;
}

void ReportLevel(GameEventsService::Progression status, const AnalyticsData& data, int score) {
    // The defaults stand in for absent parameters: without data the report is for "Normal" and
    // "1". A mode that is present but empty stays empty.
    GameEventsService::Instance().ReportProgression(status, Find<std::string>("Mode", data, "Normal"),
                                                    std::to_string(Find<std::int64_t>("FloorLvl", data, 1)), score);
}

// Empty when the receipt does not parse.
std::string SignatureOf(const std::string& receipt) {
    try {
        // The receipt is JSON whose "Payload" is a string that holds JSON again, so it is parsed
        // twice. A payload string of {"signature":"abc"} gives abc. A missing key or a value of
        // the wrong type throws the same family of exceptions as bad syntax and ends in the empty
        // result too.
        const std::string payload = nlohmann::json::parse(receipt).at("Payload");
        return nlohmann::json::parse(payload).at("signature");
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

} // namespace

std::map<std::string, std::string> AttributionTallies::EventTokens() {
    std::vector<std::string> events{"first_open", "purchased_vip", "total_iap", "iap_vip_pass", "iap_starter_bundle"};
    // The names come from the same functions that the senders use, so they match what is sent: day
    // 7 gives "D7" and reads "analytics/eventTokens/D7".
    for (const int day : {0, 1, 2, 3, 7, 10, 30}) events.push_back(TalliesData::RENTENTION(day));
    for (const int levels : {15, 30, 60, 90}) events.push_back(TalliesData::LEVLE_COMPLETED(levels));
    for (const int rubies : {10, 55, 120, 330}) events.push_back(fmt::format("iap_ruby{}_shop", rubies));
    for (const int pack : {20, 21, 35, 36, 37, 38, 39, 40, 41}) {
        for (const char* source : {"store", "popup"}) events.push_back(fmt::format("iap_{}_pack_{}", source, pack));
    }

    std::map<std::string, std::string> tokens;
    for (const auto& event : events) tokens[event] = Settings::Text("analytics/eventTokens/" + event);
    return tokens;
}

void AttributionTallies::Log(std::string_view message) {
    engine::Log::Info("[Attribution] {}", message);
}

void AttributionTallies::ConversionValueUpdatedCallback(int conversionValue) const {
    Log("Conversion value update reported!");
    Log(fmt::format("Conversion value: {}", conversionValue));
}

bool AppEventsTallies::IsValidEvent(const std::string& key, const AnalyticsData& data) {
    // The limits themselves are still allowed; only a name or a parameter count beyond them is
    // refused.
    if (key.size() > MAX_NAME_LENGTH) {
        Log::Error("The name of the event {} is longer than {} characters", key, MAX_NAME_LENGTH);
        return false;
    }
    if (data.size() > MAX_PARAMETERS_COUNT) {
        Log::Error("The event {} has more than {} parameters", key, MAX_PARAMETERS_COUNT);
        return false;
    }
    return true;
}

void AppEventsTallies::Init() {
    // Must come before the registration: if the services are already finished, the action runs at
    // once, and clearing the flag afterwards would undo it.
    IsSafe = false;
    CorvinaFramework::ServicesDependency::DoWhenFinished(
        Bind(this, [](AppEventsTallies& self) { self.IsSafe = true; }));
}

void AppEventsTallies::SendEvent(const std::string& key, const AnalyticsData& data) {
    if (IsSafe) IsValidEvent(key, data);
}

std::string GameEventsTallies::AD_NETWORK() {
    return Settings::Text("ads/network");
}

void GameEventsTallies::Init() {
    GameEventsService::Instance().Initialize();
}

// Picks the keys that have a counterpart in the service and ignores the rest. A song reaches it as
// "level_start" or "level_end" for progress and as a "music_" key for design events; the
// "PlayMusic_" copies match nothing here.
void GameEventsTallies::SendEvent(const std::string& key, const AnalyticsData& data) {
    using enum GameEventsService::Progression;
    using enum GameEventsService::Ad;
    GameEventsService& service = GameEventsService::Instance();
    if (key == "level_start") {
        ReportLevel(Start, data, 0);
    } else if (key == "level_end") {
        // A missing star count is 0 and so reports `Fail`.
        const int stars = Saturate(Find<std::int64_t>("StarCount", data));
        ReportLevel(stars > 0 ? Complete : Fail, data, stars);
    } else if (key == "ad_interstitial") {
        service.ReportAdShown(Interstitial, AD_NETWORK(), "level_start");
    } else if (key == "ad_rewarded") {
        service.ReportAdShown(RewardedVideo, AD_NETWORK(), Find<std::string>("ad_type", data));
    } else if (key == "music_start" || key == "music_end" || key == "music_fail") {
        service.ReportDesign(key, data);
    }
}

void GameEventsTallies::SendEventWithRevenue(const std::string& key, double amount, const std::string& currency,
                                             const AnalyticsData& data) {
    // A purchase may also send its own "iap_" event with the same revenue. Taking only the general
    // one reports the sale once.
    if (key != TalliesData::PURCHASED) return;
    const auto id = Find<std::string>("id", data);
    const auto receipt = Find<std::string>("receipt", data);
    Guarded(key, [&] {
        // The values follow the field order of `Sale`; the product id fills both the item type and
        // the item id.
        GameEventsService::Instance().ReportSale({currency, TruncateToInt(amount * 100), id, id,
                                                  Find<std::string>("shop_type", data), receipt, SignatureOf(receipt)});
    });
}

} // namespace SmallKit::Tallies
