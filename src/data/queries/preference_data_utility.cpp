/*
 * Holds the service settings in one table and reads typed values from it. `PreferenceDataLoad`
 * fills the table from the shipped file or, through `Adopt`, from the content server. The settings
 * queries go through `GetValue`, so before a load has finished they answer false or empty.
 */
#include "data/queries/preference_data_utility.h"

#include <algorithm>

#include <boost/describe/enum_to_string.hpp>

#include "core/app/game_manager.h"
#include "data/csv/csv_utility.h"
#include "data/options/option_data_manager.h"
#include "data/tables/key_value_records.h"
#include "engine/app/application.h"
#include "engine/platform/http.h"
#include "engine/platform/settings.h"
#include "services/device/network_reachability_state.h"

namespace KVRTUtility {
namespace {

CSVDictionary<std::string, PreferenceCSVData> preferenceData;

// Takes the response as the new table, or else says why not.
std::optional<std::string> Adopt(const HttpResponse& response) {
    if (!response.error.empty()) return response.error;
    if (response.body.empty()) return "data is null or empty";
    try {
        // Parsed into a local table first, so that a bad response leaves the current settings in
        // place.
        auto table = CSVUtility::DeserializeDictionary<std::string, PreferenceCSVData>(response.body);
        // Any text at all, such as a hotspot's login page, may read as a table without keys.
        if (table.empty() || table.contains("")) return "data is not a preference table";
        preferenceData = std::move(table);
        return std::nullopt;
    } catch (const CSVError& error) {
        return error.what();
    }
}

// Tries the key with the language's name in capitals, then the plain key. If the enumerator is
// spelled `English`, "INSPECT_MESSAGE" is looked up as "INSPECT_MESSAGE_ENGLISH" first.
std::string LocalMessage(std::string_view key) {
    std::string language = boost::describe::enum_to_string(OptionDataManager::Instance().LanguageType(), "");
    std::ranges::transform(language, language.begin(), [](char c) { return c >= 'a' ? char(c - 'a' + 'A') : c; });
    const auto message = PreferenceDataUtility::GetValue<std::string>(fmt::format("{}_{}", key, language));
    return message.empty() ? PreferenceDataUtility::GetValue<std::string>(key) : message;
}

// Without trailing zeros, so that "1.2" and "1.2.0" are the same.
std::vector<long> VersionParts(std::string_view version) {
    // Only the leading digits of a part count, and a part without a number is 0: "1.2.0b3" gives
    // {1, 2}. Parts compare as numbers, so "1.10" is above "1.9".
    std::vector<long> parts;
    for (const auto part : ParseUtility::Split(version, ".")) {
        parts.push_back(
            ParseUtility::TryGetValue<long>(part.substr(0, part.find_first_not_of(" 0123456789"))).value_or(0));
    }
    while (!parts.empty() && parts.back() == 0) parts.pop_back();
    return parts;
}

} // namespace

Routine PreferenceDataUtility::PreferenceDataLoad(bool isResource, Action<std::string> errorCallback,
                                                  Action<> successCallback) {
    // A missing `NetworkState` counts as offline. This path completes without suspending.
    if (isResource || !GameManager::NetworkState || !GameManager::NetworkState->IsOnline()) {
        preferenceData = CSVUtility::LoadDictionary<std::string, PreferenceCSVData>("CSVData/PreferenceData");
        co_return successCallback();
    }

    const auto url = fmt::format("{}/{}/{}/{}", CDNServerURL(), BuildDefine(), PlatformName(), "PreferenceData.csv");
    const HttpCall call = Http::Instance().Send(HttpRequest::Get(url));
    co_await call;
    // Exactly one of the two callbacks runs, depending on whether `Adopt` took the table.
    if (const auto error = Adopt(call.Response())) {
        errorCallback(*error);
    } else {
        successCallback();
    }
}

template <class T>
T PreferenceDataUtility::GetValue(std::string_view key) {
    const auto row = preferenceData.find(key);
    if (row == preferenceData.end()) return T{};
    return ParseUtility::GetValue<T>(row->second.Value, "PreferenceDataUtily.GetValue()", key);
}

// The template's body is in this source file, so another value type needs its own instantiation
// here to link.
template bool PreferenceDataUtility::GetValue(std::string_view);
template std::string PreferenceDataUtility::GetValue(std::string_view);

bool PreferenceDataUtility::IsInspect() {
    return GetValue<bool>("INSPECT");
}

std::string PreferenceDataUtility::InspectMessage() {
    return LocalMessage("INSPECT_MESSAGE");
}

std::string PreferenceDataUtility::NewVersionMessage() {
    return LocalMessage("NEW_VERSION_MSG");
}

// Compares part by part, with a shorter version below a longer one that starts the same: {1, 2} is
// under {1, 2, 1}. Without a "MIN_VERSION" the right side is empty, and no version is under it.
bool PreferenceDataUtility::IsUnderVersion() {
    return VersionParts(Application::Version()) < VersionParts(GetValue<std::string>("MIN_VERSION"));
}

std::string PreferenceDataUtility::MarketUrl() {
#ifdef __ANDROID__
    // `BuildDefine` completes the key, giving "MARKET_URL_ANDROID_GLOBAL_BUILD".
    return GetValue<std::string>("MARKET_URL_ANDROID_" + BuildDefine());
#else
    return GetValue<std::string>("MARKET_URL_IOS_" + BuildDefine());
#endif
}

bool PreferenceDataUtility::IsLiveAD() {
    return GetValue<bool>("AD_LIVESERVICE");
}

// The argument has no effect on the address.
std::string PreferenceDataUtility::CDNServerURL(bool) {
    return Settings::Text("contentServer");
}

} // namespace KVRTUtility
