/*
 * Checks how texts are looked up by key and language, and how the preference table is loaded from
 * a bundled resource or a download. Both rest on singletons, so a language or table set by one
 * step still holds in the next. A load runs as a task that reports through callbacks, and the
 * queries are asked only after its outcome is known.
 */
#include <gmock/gmock.h>

#include "core/app/game_manager.h"
#include "data/csv/csv_data_manager.h"
#include "data/options/option_data_manager.h"
#include "data/queries/language_utility.h"
#include "data/queries/preference_data_utility.h"
#include "engine/assets/assets.h"
#include "engine/platform/http.h"
#include "engine/platform/settings.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace KVRT {
namespace {

TEST(LanguageUtility, GivesTheTextOrElseTheKey) {
    CSVDataManager::Instance().LANGUAGE["HI"] = {.english = "{1}\\n{0}", .korean = ""};
    // A text that is there but empty is given as it is; only a language without a text falls back
    // to the key.
    EXPECT_EQ(LanguageUtility::GetDescription("HI", LanguageType::Korean), "");
    EXPECT_EQ(LanguageUtility::GetDescription("HI", LanguageType::Thai), "HI");
    EXPECT_EQ(LanguageUtility::GetDescription("A\\nB"), "A\nB");

    OptionDataManager::Instance().SetLanguageType(LanguageType::Max);
    EXPECT_EQ(LanguageUtility::GetDescriptionFormat("HI", 3, "gold"), "gold\n3");
    const test::ExpectedError error("Text HI");
    // With one argument {1} has nothing to stand for, so the error is logged and the unfilled text
    // comes back, its line break already converted.
    EXPECT_EQ(LanguageUtility::GetDescriptionFormat("HI", 3), "{1}\n{0}");
}

// "loaded", the error, or nothing when neither callback ran.
std::string LoadPreferences(bool isResource) {
    // Both callbacks append to one string, so a load that called the two of them would not compare
    // equal to "loaded".
    std::string outcome;
    GameManager::Instance().StartTask(PreferenceDataUtility::PreferenceDataLoad(
        isResource, [&outcome](std::string error) { outcome += error; }, [&outcome] { outcome += "loaded"; }));
    if (!isResource) test::RunFrames(3);
    return outcome;
}

TEST(PreferenceData, ComparesVersionsByTheirNumbers) {
    // As text "1.10.0" would sort before "1.9.0". A missing part counts as zero, so 1.2 equals
    // 1.2.0, and an empty minimum puts no version under it.
    const std::tuple<const char*, const char*, bool> cases[] = {{"1.9.0", "1.10.0", true},
                                                                {"1.10.0", "1.9.0", false},
                                                                {"1.2", "1.2.1", true},
                                                                {"1.2", "1.2.0", false},
                                                                {"1.2.0", "", false}};
    for (const auto& [version, minimum, under] : cases) {
        Settings::Set("version", version);
        Resources::Override("CSVData/PreferenceData", fmt::format("Key,Value\na,b\nMIN_VERSION,{}", minimum));
        ASSERT_EQ(LoadPreferences(true), "loaded");
        EXPECT_EQ(PreferenceDataUtility::IsUnderVersion(), under) << version << " against " << minimum;
    }
}

TEST(PreferenceData, OnlyAReadableDownloadReplacesTheTable) {
    GameManager::Instance();
    test::RunFrames(2);
    HttpResponse response{200, "Key,Value\na,b\nINSPECT_MESSAGE,Closed\nINSPECT_MESSAGE_CHINESESIMPLIFIED,维护"};
    // The response is captured by reference, so assigning to it below changes what the server
    // answers next.
    Http::As().server = [&](const HttpRequest&) { return response; };
    ASSERT_EQ(LoadPreferences(false), "loaded");
    EXPECT_THAT(Http::As().requests.back().url, testing::EndsWith("/GLOBAL_BUILD/Android/PreferenceData.csv"));

    // Three of these arrive with status 200, so the body has to be judged too. After each one the
    // message of the first download must still be there.
    for (const HttpResponse& bad :
         {HttpResponse{0, "", "No connection"}, {200, ""}, {200, "Key,Value\na"}, {200, "<html>"}}) {
        response = bad;
        EXPECT_THAT(LoadPreferences(false), testing::Not(testing::AnyOf("", "loaded"))) << bad.body;
        EXPECT_EQ(PreferenceDataUtility::InspectMessage(), "Closed");
    }
    OptionDataManager::Instance().SetLanguageType(LanguageType::ChineseSimplified);
    EXPECT_EQ(PreferenceDataUtility::InspectMessage(), "维护");
}

} // namespace
} // namespace KVRT
