/*
 * Keeps one table of review settings in memory and reads typed values from it.
 * `ReviewControlDataLoad` fills the table from the server or the shipped copy, and `GetValue` and
 * `IsTestEnverment` read it. Until a load has succeeded the table is empty, so lookups give
 * default values. Platform, build and server names come from `PreferenceDataUtility`.
 */
#include "core/review/review_control_utility.h"

#include "core/app/game_manager.h"
#include "core/util/text_escapes.h"
#include "data/csv/csv_utility.h"
#include "data/queries/preference_data_utility.h"
#include "data/tables/key_value_records.h"
#include "engine/app/application.h"
#include "engine/platform/http.h"

namespace KVRTUtility {
namespace {

CSVDictionary<std::string, ReviewControlCSVData> ReviewCtrlData;

// Answers with what went wrong, if anything.
std::optional<std::string> Adopt(const HttpResponse& response) {
    // The transport's own error text comes first; without one the status is reported, such as
    // "HTTP 404".
    if (!response.Ok()) return response.error.empty() ? fmt::format("HTTP {}", response.status) : response.error;
    if (response.body.empty()) return "data is null or empty";
    try {
        // A parse error throws before the assignment, which is what keeps the old table whole.
        ReviewCtrlData = CSVUtility::DeserializeDictionary<std::string, ReviewControlCSVData>(response.body);
        return {};
    } catch (const CSVError& error) {
        return error.what();
    }
}

} // namespace

std::string ReviewControlUtility::PlatformName() {
    return PreferenceDataUtility::PlatformName();
}

std::string ReviewControlUtility::BuildDefine() {
    return PreferenceDataUtility::BuildDefine();
}

std::string ReviewControlUtility::CDNServerURL(bool isTest) {
    return PreferenceDataUtility::CDNServerURL(isTest);
}

// The test catalog differs in its folder as well as its server: the platform's name gets the
// suffix "_Review".
std::string ReviewControlUtility::GetCatalogPath(bool isTest) {
    return fmt::format("{}/{}/{}{}/catalog_Product.json", CDNServerURL(isTest), BuildDefine(), PlatformName(),
                       isTest ? "_Review" : "");
}

Routine ReviewControlUtility::ReviewControlDataLoad(Action<std::string> errorCallback) {
    if (GameManager::IsOffline()) {
        ReviewCtrlData = CSVUtility::LoadDictionary<std::string, ReviewControlCSVData>("CSVData/ReviewControlData");
        co_return;
    }
    // The table itself is read from the address for `isTest` = false, since it is what decides
    // whether this is a test build.
    const auto url = fmt::format("{}/{}/{}/ReviewControlData.csv", CDNServerURL(), BuildDefine(), PlatformName());
    const HttpCall call = Http::Instance().Send(HttpRequest::Get(url));
    co_await call;
    if (const auto error = Adopt(call.Response())) errorCallback(*error);
}

template <class T>
T ReviewControlUtility::GetValue(std::string_view key) {
    const auto row = ReviewCtrlData.find(key);
    if (row == ReviewCtrlData.end()) return {};
    return ParseUtility::GetValue<T>(WithLineBreaks(row->second.Value), "ReviewControlUtility.GetValue()", key);
}

// The template's body is in this source file, so other files can link only against the types
// listed here. A new type needs its own line.
template bool ReviewControlUtility::GetValue(std::string_view);
template int ReviewControlUtility::GetValue(std::string_view);
template float ReviewControlUtility::GetValue(std::string_view);
template double ReviewControlUtility::GetValue(std::string_view);
template std::string ReviewControlUtility::GetValue(std::string_view);

// The versions must match as text, so "1.2" does not match "1.2.0". A missing key gives an empty
// version, which counts as no test.
bool ReviewControlUtility::IsTestEnverment() {
    const auto version = GetValue<std::string>("TEST_VERSION");
    return !version.empty() && version == Application::Version();
}

} // namespace KVRTUtility
