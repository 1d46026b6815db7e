/*
 * Checks how remote configuration records are read from the settings or added as JSON, and how
 * game code then sees them. ConfigUtility::Get gives a typed record or null, and reading the
 * settings also runs each record's one-time initialisation. Some records are filled directly
 * through ApplyJson to try their rules alone. Others change the local tables, and for these the
 * loading of the CSV data has to come first.
 */
#include <gmock/gmock.h>

#include "data/csv/csv_data_manager.h"
#include "data/queries/shop_queries.h"
#include "data/state/data_manager.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "services/config/config_records.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace KVRT {
namespace {

TEST(RemoteConfig, EveryShippedRecordIsRead) {
    const auto& shipped = Settings::Find("remoteConfig");
    ASSERT_TRUE(shipped.contains("RouletteConfig"));
    // A record that would not read is a logged error, which fails this test.
    const auto* roulette = ConfigUtility::Get<RouletteConfig>();
    ASSERT_TRUE(roulette);
    EXPECT_TRUE(roulette->IsFeatureEnabled()) << "the wheel is offered from the first session";
    // Compared with the settings themselves, so the shipped number can be tuned without touching
    // this line.
    EXPECT_EQ(roulette->RefreshTime(), shipped["RouletteConfig"]["refreshTime"].get<float>());
    EXPECT_FALSE(ConfigUtility::Get<BonusBoxConfig>()) << "the gift box keeps to the built-in gifts";
    EXPECT_TRUE(ConfigUtility::Get<ShopPackPopupsConfig>());
    EXPECT_EQ(ConfigUtility::Get<StarterBundleConfig>()->NoAdsDays(), 7);
    EXPECT_FALSE(ConfigUtility::Get<AdConfig>());
}

TEST(RemoteConfig, RecordsOfTheSettingsAreAppliedAndInitialisedOnce) {
    // One initialisation takes this from 2 to 3. The repeated Get calls below must not count
    // further sessions.
    Preferences::Instance().SetInt("RouletteConfig.SessionCount", 2);
    Settings::Set("remoteConfig", R"({"RouletteConfig": {"refreshTime": 5},
        "AdConfig": {"activeIntersitial": 3, "resetInterstitialOnRewarded": false},
        "BonusBoxConfig": {"towerConfig": [{"towerNumber": 1},
            {"towerNumber": 1, "giftConfigs": [{"rewardCoin": 1}, {"rewardCoin": 2}, {"rewardCoin": 3}]}]},
        "FloatingButtonConfig": "on"})"_json);
    const test::ExpectedError malformed("FloatingButtonConfig: expected an object, not string");

    // A member of the wrong kind keeps its default, as a setting does, and the warning says which.
    ASSERT_TRUE(ConfigUtility::Get<AdConfig>());
    // This member is applied although its neighbour activeIntersitial has the wrong kind: one bad
    // member does not spoil the record.
    EXPECT_FALSE(ConfigUtility::Get<AdConfig>()->ResetInterstitialsOnRewarded());
    EXPECT_FALSE(ConfigUtility::Get<AdConfig>()->IsIntersitialActive(ADManager::IntersitialAdType::MusicList));
    EXPECT_THAT(test::LoggedLines(),
                testing::Contains(testing::HasSubstr("\"remoteConfig/AdConfig/activeIntersitial\" is 3")));
    EXPECT_EQ(ConfigUtility::Get<RouletteConfig>()->RefreshTime(), 5);
    EXPECT_TRUE(ConfigUtility::Get<RouletteConfig>()->IsFeatureEnabled());
    EXPECT_EQ(Preferences::Instance().GetInt("RouletteConfig.SessionCount"), 3);
    // Tower 1 is listed twice, and the entry that has gifts is the one found. Index 5 is past its
    // three gifts and gives the last, worth 3.
    EXPECT_EQ(ConfigUtility::Get<BonusBoxConfig>()->GetTowerConfig(1)->GetGiftConfig(5)->rewardCoin, 3);
}

TEST(RemoteConfig, CrossPromotionComesRoundAtItsFrequency) {
    CrossPromoConfig config;
    // Starting at song 3, a frequency of 2 gives 3, 5 and 7. A frequency of 0 means once, at the
    // start, and must not end in a division by zero.
    for (const auto& [frequency, expected] : std::map<int, std::vector<int>>{{2, {3, 5, 7}}, {0, {3}}}) {
        config.ApplyJson(fmt::format(R"({{"isEnabled": true, "startAtMusic": 3, "showFrequency": {}}})", frequency));
        std::vector<int> shownAt;
        // `songs` refers to the saved counter itself, so stepping the loop is what CanShow sees.
        // It goes back to 0 for each frequency.
        for (int& songs = DataManager::PlayerInfo.TotalMusicPlayed = 0; songs < 9; ++songs) {
            if (config.CanShow()) shownAt.push_back(songs);
        }
        EXPECT_EQ(shownAt, expected);
    }
}

TEST(RemoteConfig, RatingCountsSongsFromTheEndOfTheTutorial) {
    RatingConfig config;
    config.ApplyJson(R"({"showInfoList": [{"showAtLevel": 2, "noThanksBtnEnabled": true}]})");
    EXPECT_FALSE(config.TryShow(2, false));
    // The first call with true sets the starting point at 4 songs, so showAtLevel 2 is reached at
    // 6 and not before.
    EXPECT_FALSE(config.TryShow(4, true));
    EXPECT_TRUE(config.TryShow(6, true).value().noThanksBtnEnabled);
}

TEST(RemoteConfig, TableChangesWaitForTheLocalTables) {
    ConfigUtility::Add("CSVOverrideConfig", R"({"csvType": 10, "data": "x"})");
    test::RunFrames(2);
    // Declared only after two frames have passed: an error logged before the tables were loaded
    // would still fail the test.
    const test::ExpectedError error("No override for Shop");
    CSVDataManager::Instance().LoadSyncCSVData();
    test::RunFrames(2);

    ConfigUtility::Add("StarterBundleConfig", R"({"amountRuby": 777})");
    const auto* bundle = ShopInfoUtility::GetShopInfoData(std::string_view(StarterBundleConfig::SHOP_ITEM_CODE));
    // Counts the bundle's products whose Value is 777. Exactly one may match, so the override must
    // not spill over to the other goods.
    EXPECT_EQ(
        std::ranges::count(bundle->ProductInfos, 777,
                           [](int index) { return ShopProductInfoUtility::GetShopProductInfoData(index)->Value; }),
        1);
}

} // namespace
} // namespace KVRT
