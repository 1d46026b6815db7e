// The remote-configuration records. Readers get them from `ConfigUtility::Get`.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "services/ads/ad_manager.h"
#include "services/config/config_utility.h"
#include "services/publisher/cross_promo_data.h"

namespace KVRT::Config {

class AdConfig : public AfarConfig<AdConfig> {
public:
    int ShowAdAfterTutorialStep() const { return showAdAfterTutorialStep; }
    bool ResetInterstitialsOnRewarded() const { return resetInterstitialOnRewarded; }
    bool CanShowAd(float timeElapsed, float levelElapsed) const {
        return levelDelayBetweenAds <= levelElapsed && timeDelayBetweenAds < timeElapsed;
    }
    bool IsIntersitialActive(ADManager::IntersitialAdType type) const;

    int showAdAfterTutorialStep = 11;
    float timeDelayBetweenAds = 90, levelDelayBetweenAds = 1;
    bool resetInterstitialOnRewarded = true;
    std::vector<ADManager::IntersitialAdType> activeIntersitial;
};
BOOST_DESCRIBE_STRUCT(AdConfig, (),
                      (showAdAfterTutorialStep, timeDelayBetweenAds, levelDelayBetweenAds, resetInterstitialOnRewarded,
                       activeIntersitial))

struct BonusBoxGiftConfig {
    int requiredBoxes = 0, rewardCoin = 0, rewardGems = 0;
    int rewardPaper = 0, rewardScissor = 0, rewardPen = 0, rewardInk = 0;
};
BOOST_DESCRIBE_STRUCT(BonusBoxGiftConfig, (),
                      (requiredBoxes, rewardCoin, rewardGems, rewardPaper, rewardScissor, rewardPen, rewardInk))

struct TowerBonusBoxConfig {
    // The gifts come round again after the last. Null when there are none.
    const BonusBoxGiftConfig* GetGiftConfig(int index) const;

    int towerNumber = 0, bonusBoxPerMusic = 0;
    std::vector<BonusBoxGiftConfig> giftConfigs;
};
BOOST_DESCRIBE_STRUCT(TowerBonusBoxConfig, (), (towerNumber, bonusBoxPerMusic, giftConfigs))

class BonusBoxConfig : public AfarConfig<BonusBoxConfig> {
public:
    void Init() override { Cache(); }
    void ConfigUpdated() override { Cache(); }
    // Indexes `towerConfig` by tower.
    void Cache();
    int GetTowerConfigCount() const { return int(towerConfig.size()); }
    // Of two entries for one tower the later holds.
    const TowerBonusBoxConfig* GetTowerConfig(int towerId) const;

    std::vector<TowerBonusBoxConfig> towerConfig;

private:
    std::map<int, TowerBonusBoxConfig> _cachedTowerConfig;
};
BOOST_DESCRIBE_STRUCT(BonusBoxConfig, (), (towerConfig))

class CrossPromoConfig : public AfarConfig<CrossPromoConfig> {
public:
    bool IsEnabled() const { return isEnabled; }
    const std::optional<RemoteCrossPromoDataRoot>& GifData() const { return gifData; }
    bool CanShow() const;

    bool isEnabled = false;
    int startAtMusic = 0, showFrequency = 0;
    std::optional<RemoteCrossPromoDataRoot> gifData;
};
BOOST_DESCRIBE_STRUCT(CrossPromoConfig, (), (isEnabled, startAtMusic, showFrequency, gifData))

// Replaces a table once the local ones are loaded.
class CSVConfig : public AfarConfig<CSVConfig> {
public:
    void ConfigUpdated() override;

    int csvType = 0; // a CSVDataManager::CSVType
    std::string data;
};
BOOST_DESCRIBE_STRUCT(CSVConfig, (), (csvType, data))

// Changes some rows of a music table once the local tables are loaded.
class CSVOverrideConfig : public AfarConfig<CSVOverrideConfig> {
public:
    void ConfigUpdated() override;
    void UpdateData();

    int csvType = 0; // a CSVDataManager::CSVType
    std::string data;
};
BOOST_DESCRIBE_STRUCT(CSVOverrideConfig, (), (csvType, data))

class FloatingButtonConfig : public AfarConfig<FloatingButtonConfig> {
public:
    int UnlockTicketBoost() const { return unlockTicketBoost; }
    int UnlockAngleWing() const { return unlockAngleWing; }

    int unlockTicketBoost = 1, unlockAngleWing = 1;
};
BOOST_DESCRIBE_STRUCT(FloatingButtonConfig, (), (unlockTicketBoost, unlockAngleWing))

class FreeADRubyConfig : public AfarConfig<FreeADRubyConfig> {
public:
    int RubyAmount() const { return rubyAmount; }
    float ResetHour() const { return resetHour; }

    int rubyAmount = 0;
    float resetHour = 0;
};
BOOST_DESCRIBE_STRUCT(FreeADRubyConfig, (), (rubyAmount, resetHour))

class RatingConfig : public AfarConfig<RatingConfig> {
public:
    struct ShowInfo {
        int showAtLevel = 0; // songs played since the tutorial
        bool maybeLaterBtnEnabled = false, noThanksBtnEnabled = false;
    };
    static constexpr auto KEY = "CV.RatingConfig.FTUEEndLevel";

    static int FTUEEndLevel();
    static void SetFTUEEndLevel(int level);
    // How to ask for a rating after `rawLevel` songs, if it is time to.
    std::optional<ShowInfo> TryShow(int rawLevel, bool ftueEnded) const;

    bool enabled = false;
    std::string itunesBundleID, googlePlayBundleID;
    std::vector<ShowInfo> showInfoList;
};
BOOST_DESCRIBE_STRUCT(RatingConfig::ShowInfo, (), (showAtLevel, maybeLaterBtnEnabled, noThanksBtnEnabled))
BOOST_DESCRIBE_STRUCT(RatingConfig, (), (enabled, itunesBundleID, googlePlayBundleID, showInfoList))

class RouletteConfig : public AfarConfig<RouletteConfig> {
public:
    void Init() override;
    void ConfigUpdated() override;
    bool IsFeatureEnabled() const { return isEnabled && availableAfterSession < sessionCount; }
    float RefreshTime() const { return refreshTime; }

    bool isEnabled = true;
    int availableAfterSession = 1;
    float refreshTime = 180; // minutes to the next free spin
    std::string rewardCSVInfo;
    int sessionCount = 0;
};
BOOST_DESCRIBE_STRUCT(RouletteConfig, (), (isEnabled, availableAfterSession, refreshTime, rewardCSVInfo))

class ShopPackPopupsConfig : public AfarConfig<ShopPackPopupsConfig> {
public:
    struct OfferConfig {
        const std::vector<std::string>& Order() const { return order; }
        int TriggerMusic() const { return triggerMusic; }
        int TriggerSession() const { return triggerSession; }

        std::vector<std::string> order; // shop item codes
        int triggerMusic = 0, triggerSession = 0;
    };

    const OfferConfig& CoinPacks() const { return coinPacks; }
    const OfferConfig& ThemePacks() const { return themePacks; }

    OfferConfig coinPacks, themePacks;
};
BOOST_DESCRIBE_STRUCT(ShopPackPopupsConfig::OfferConfig, (), (order, triggerMusic, triggerSession))
BOOST_DESCRIBE_STRUCT(ShopPackPopupsConfig, (), (coinPacks, themePacks))

class StarterBundleConfig : public AfarConfig<StarterBundleConfig> {
public:
    static constexpr auto SHOP_ITEM_CODE = "SHOP_STARTER_BUNDLE";

    void Init() override { UpdateCSVValues(); }
    void ConfigUpdated() override { UpdateCSVValues(); }
    int TriggerMusic() const { return triggerMusic; }
    int NoAdsDays() const { return noAdsDays; }
    int ActiveTime() const { return offerTime; }
    bool ShouldShow() const;
    // Writes the amounts into the bundle's rows of the shop tables.
    void UpdateCSVValues() const;

    int triggerMusic = 0;
    int offerTime = 0; // minutes
    int noAdsDays = 0, amountRuby = 0, amountCoins = 0, amountKeys = 0;
};
BOOST_DESCRIBE_STRUCT(StarterBundleConfig, (),
                      (triggerMusic, offerTime, noAdsDays, amountRuby, amountCoins, amountKeys))

class SurveyConfig : public AfarConfig<SurveyConfig> {
public:
    static constexpr auto SURVEY_SESSION = "Survey_Session";

    void Init() override;
    int SurveyID() const { return surveyID; }
    const std::string& SurveyUrl() const { return url; }
    bool ShouldShow() const;

    int surveyID = 0;
    bool isActive = false;
    std::string url;
    int showOnSession = 0;
    int Session = 0;
};
BOOST_DESCRIBE_STRUCT(SurveyConfig, (), (surveyID, isActive, url, showOnSession))

} // namespace KVRT::Config
