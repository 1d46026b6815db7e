#include "services/config/config_records.h"

#include "core/app/game_manager.h"
#include "data/csv/csv_data_manager.h"
#include "data/queries/music_queries.h"
#include "data/queries/shop_queries.h"
#include "data/state/data_manager.h"
#include "engine/platform/preferences.h"
#include "services/device/network_reachability_state.h"

namespace KVRT::Config {
namespace {

using CSVType = CSVDataManager::CSVType;

constexpr auto kRouletteSessionKey = "RouletteConfig.SessionCount";

Routine AfterTablesLoad(Action<> action) {
    co_await Wait::Until([] { return CSVDataManager::Instance().LoadedDone(); });
    action();
}

// Not earlier, or the local table would replace it again.
void ReplaceTable(CSVType type, const std::string& text) {
    if (text.empty()) return;
    GameManager::Instance().StartTask(
        AfterTablesLoad([type, text] { CSVDataManager::Instance().UpdateCSVData(type, text); }));
}

} // namespace

bool AdConfig::IsIntersitialActive(ADManager::IntersitialAdType type) const {
    return std::ranges::count(activeIntersitial, type) > 0;
}

const BonusBoxGiftConfig* TowerBonusBoxConfig::GetGiftConfig(int index) const {
    return giftConfigs.empty() ? nullptr : &giftConfigs[size_t(index) % giftConfigs.size()];
}

void BonusBoxConfig::Cache() {
    _cachedTowerConfig.clear();
    for (const TowerBonusBoxConfig& tower : towerConfig) _cachedTowerConfig[tower.towerNumber] = tower;
}

const TowerBonusBoxConfig* BonusBoxConfig::GetTowerConfig(int towerId) const {
    const auto found = _cachedTowerConfig.find(towerId);
    return found == _cachedTowerConfig.end() ? nullptr : &found->second;
}

bool CrossPromoConfig::CanShow() const {
    const auto songsSince = std::int64_t(DataManager::PlayerInfo.TotalMusicPlayed) - startAtMusic;
    return isEnabled && songsSince >= 0 && (showFrequency == 0 ? songsSince : songsSince % showFrequency) == 0;
}

void CSVConfig::ConfigUpdated() {
    ReplaceTable(CSVType(csvType), data);
}

void CSVOverrideConfig::ConfigUpdated() {
    GameManager::Instance().StartTask(AfterTablesLoad(Bind(this, &CSVOverrideConfig::UpdateData)));
}

void CSVOverrideConfig::UpdateData() {
    switch (const auto type = CSVType(csvType)) {
        case CSVType::MusicInfo: return MusicInfoUtility::UpdateCSVData(data);
        case CSVType::MusicGroup: return MusicGroupInfoUtility::UpdateCSVData(data);
        default: Log::Error("No override for {}", boost::describe::enum_to_string(type, "an unknown table"));
    }
}

int RatingConfig::FTUEEndLevel() {
    return Preferences::Instance().GetInt(KEY, -1);
}

void RatingConfig::SetFTUEEndLevel(int level) {
    Preferences::Instance().SetInt(KEY, level);
}

std::optional<RatingConfig::ShowInfo> RatingConfig::TryShow(int rawLevel, bool ftueEnded) const {
    if (!ftueEnded) return std::nullopt;
    if (FTUEEndLevel() == -1) SetFTUEEndLevel(rawLevel);
    const auto found = std::ranges::find(showInfoList, std::int64_t(rawLevel) - FTUEEndLevel(), &ShowInfo::showAtLevel);
    return found == showInfoList.end() ? std::nullopt : std::optional(*found);
}

void RouletteConfig::Init() {
    sessionCount = Preferences::Instance().GetInt(kRouletteSessionKey, 1);
    Preferences::Instance().SetInt(kRouletteSessionKey, SaturatingSum(sessionCount, 1));
}

void RouletteConfig::ConfigUpdated() {
    ReplaceTable(CSVType::RouletteInfo, rewardCSVInfo);
}

bool StarterBundleConfig::ShouldShow() const {
    const PlayerInfoData& player = DataManager::PlayerInfo;
    return player.StarterBundleStartDate < DateTime::Now() && player.TotalMusicPlayed >= triggerMusic &&
           !player.IsAdFree();
}

void StarterBundleConfig::UpdateCSVValues() const {
    if (!CSVDataManager::Instance().SHOPINFO.IsLoaded()) return;
    const ShopCSVData* bundle = ShopInfoUtility::GetShopInfoData(std::string_view(SHOP_ITEM_CODE));
    if (!bundle) return Log::Warning("[StarterBundle]: Cannot find SHOP_STARTER_BUNDLE in Shop CSV");

    for (const int index : bundle->ProductInfos) {
        auto* goods = ShopProductInfoUtility::GetShopProductInfoData(index);
        if (!goods) continue;
        switch (ShopProductInfoType(goods->ProductInfoType)) {
            case ShopProductInfoType::BoxOpenKey: goods->UpdateValue(amountKeys); break;
            case ShopProductInfoType::Ruby: goods->UpdateValue(amountRuby); break;
            case ShopProductInfoType::Gold: goods->UpdateValue(amountCoins); break;
            case ShopProductInfoType::TimedNoAds: goods->UpdateValue(noAdsDays); break;
            default: break;
        }
    }
}

void SurveyConfig::Init() {
    Session = SaturatingSum(Preferences::Instance().GetInt(SURVEY_SESSION), 1);
    Preferences::Instance().SetInt(SURVEY_SESSION, Session);
}

bool SurveyConfig::ShouldShow() const {
    return isActive && Session >= showOnSession && DataManager::PlayerInfo.LastSurveyID != surveyID &&
           GameManager::NetworkState->IsOnline();
}

} // namespace KVRT::Config
