/*
 * Checks how the options are stored, chosen on first use and reset. The first test writes through
 * one manager and reads through another, with the preferences installed anew on the same file to
 * stand for a restart. The others use the shared manager and look at the language picked from the
 * device and at the counter behind the rating prompt.
 */
#include "data/options/option_data_manager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/platform/device.h"
#include "engine/platform/preferences.h"

namespace KVRT {
namespace {

TEST(Options, SurviveARestart) {
    // The process id keeps test processes that run at the same time from sharing a file.
    const auto file = std::filesystem::temp_directory_path() / fmt::format("options_{}.json", getpid());
    Preferences::Install<FilePreferences>(file);
    OptionDataManager before;
    before.SetLanguageType(LanguageType::Thai);
    before.SetLocalPush(false);
    before.SetVibrate(true);
    before.SetCustomSort(4);
    before.SetEffectVloume(0.25f);
    before.SaveOptionData();

    // Installing again discards what the first store held in memory, so the values below can only
    // come from the file. It is read during installation, which is why it can be removed before
    // LoadOptionData.
    Preferences::Install<FilePreferences>(file);
    std::filesystem::remove(file);
    OptionDataManager after;
    after.LoadOptionData();
    EXPECT_EQ(after.LanguageType(), LanguageType::Thai);
    EXPECT_TRUE(!after.LocalPush() && after.Vibrate() && after.AutoSave());
    // AutoSave and the note volume were never set, so they come back as their defaults, true and
    // 1.
    EXPECT_EQ(std::tuple(after.CustomSort(), after.EffectVloume(), after.NoteVolume()), std::tuple(4, 0.25f, 1.f));
}

TEST(Options, ANewInstallationFollowsTheDevicesLanguage) {
    using enum LanguageType;
    // Chinese without a country is simplified and with TW traditional; German, which has no entry
    // of its own, falls back to English.
    const std::tuple<const char*, const char*, LanguageType> cases[] = {{"ja", "JP", Japanese},
                                                                        {"ko", "", Korean},
                                                                        {"zh", "", ChineseSimplified},
                                                                        {"zh", "TW", ChineseTraditional},
                                                                        {"de", "DE", English}};
    for (const auto& [language, country, expected] : cases) {
        Locale::As().language = language;
        Locale::As().country = country;
        OptionDataManager::Instance().LoadOptionData();
        EXPECT_EQ(OptionDataManager::Instance().LanguageType(), expected) << language;
    }
}

TEST(Options, RatingCountsUpAndClearResetsWithAutoSaveOff) {
    auto& options = OptionDataManager::Instance();
    const auto& store = Preferences::Instance();
    for (int asked = 0; asked < 3; ++asked) {
        EXPECT_FALSE(options.RateApp());
        // Despite its name the call adds to the count: three calls with 1 make 3, and only then
        // does RateApp agree.
        options.SetRateCount(1);
    }
    EXPECT_TRUE(options.RateApp());
    EXPECT_EQ(std::pair(store.GetInt("RateCount"), store.GetInt("RateApp")), std::pair(3, 1));

    options.Clear();
    EXPECT_FALSE(options.RateApp());
    // The default of -1 tells a stored 0 from a missing key, so Clear must really have written the
    // setting.
    EXPECT_EQ(store.GetInt("AutoSave", -1), 0);
}

} // namespace
} // namespace KVRT
