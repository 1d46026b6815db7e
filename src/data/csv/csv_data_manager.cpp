#include "data/csv/csv_data_manager.h"

#include <boost/describe/enum_to_string.hpp>

#include "data/csv/csv_utility.h"
#include "data/tables/localization_database.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"

namespace KVRT {
namespace {

template <class T>
void Load(CSVDataManager::CSVType type, Table<T>& table) {
    table.Replace(CSVUtility::LoadList<T>(CSVDataManager::GetCSVFileName(type)));
}

template <class T>
void Update(Table<T>& table, std::string_view data) {
    table.Replace(CSVUtility::DeserializeList<T>(data));
}

} // namespace

CSVDataManager& CSVDataManager::Instance() {
    static CSVDataManager instance;
    return instance;
}

std::string CSVDataManager::GetCSVFileName(CSVType type) {
    const char* name =
        type == CSVType::Default_TitleBIInfo ? "TitleBIInfo" : boost::describe::enum_to_string(type, nullptr);
    if (!name || type == CSVType::PreferenceData) throw std::out_of_range("This table has no path");
    return fmt::format("{}/{}", CSV_BUNDLE_PATH, name);
}

void CSVDataManager::DefaultLoadCSVData() {
    Load(CSVType::Default_TitleBIInfo, DEFAULT_TITLEBIINFO);
}

void CSVDataManager::LoadLanguage() {
    const auto bytes = Resources::Text(LocalizationDatabase::ResourcePath);
    if (!bytes) throw CSVError(fmt::format("{}: no such table", LocalizationDatabase::ResourcePath));
    LANGUAGE = LocalizationDatabase::Deserialize(*bytes).ToDictionary();
}

void CSVDataManager::LoadIAPData() {
    Load(CSVType::Shop, SHOPINFO);
    Load(CSVType::ShopProductInfo, SHOPPRODUCTONFO);
    Load(CSVType::ShopGroup, SHOPGROUP);
}

void CSVDataManager::LoadSyncCSVData() {
    if (_resourceLoadedDone) return;

    LoadLanguage();
    LoadIAPData();
    KEYVALUEINFO = CSVUtility::LoadDictionary<std::string, KeyValueInfoCSVData>(GetCSVFileName(CSVType::KeyValueInfo));
    Load(CSVType::MusicInfo, MUSICINFO);
    Load(CSVType::PlayerLevel, PLAYERLEVELINFO);
    Load(CSVType::MusicGroup, MUSICGROUPINFO);
    Load(CSVType::TowerInfo, TOWERINFO);
    Load(CSVType::TowerInteriorInfo, TOWERINTERIORINFO);
    Load(CSVType::TowerInteriorEtcInfo, TOWERINTERIORETCINFO);
    Load(CSVType::TowerCostInfo, TOWERCOSTINFO);
    Load(CSVType::DailyReward, DAILYREWARD);
    Load(CSVType::RouletteInfo, ROULETTEINFO);
    Load(CSVType::BonusBox, BONUSBOXINFO);
    Load(CSVType::BonusBoxReward, BONUSBOX_REWARDINFO);
    Load(CSVType::MusicThemaInfo, MUSIC_THEMAINFO);
    Load(CSVType::TutorialData, TUTORIALDATA);
    Load(CSVType::TutorialDataGroup, TUTORIALDATA_GROUP);
    Load(CSVType::GameServiceInfo, GAMESERVICEINFO);
    Load(CSVType::MusicNoteSkinInfo, MUSIC_NOTESKININFO);
    Load(CSVType::RecipeInfo, RECIPEINFO);
    Load(CSVType::MaterialInfo, MATERIALINFO);
    Load(CSVType::MaterialBox, MATERIALBOXINFO);
    Load(CSVType::MaterialBoxReward, MATERIALBOX_REWARDINFO);
    Load(CSVType::NotificationInfo, NOTIFICATIONINFO);
    Load(CSVType::MissionInfo, MISSIONINFO);
    Load(CSVType::MissionRewardInfo, MISSION_REWARDINFO);
    Load(CSVType::StampMissionInfo, STAMPMISSIONINFO);
    Load(CSVType::ChallengeItemData, CHALLENGEITEMDATA);
    Load(CSVType::ChallengeMissionInfo, CHALLENGE_MISSIONINFO);
    Load(CSVType::SpecialMusicGroup, SPECIAL_MUSICGROUP);
    Load(CSVType::MarbleMissionInfo, MARBLEMISSIONINFO);
    _resourceLoadedDone = true;
}

void CSVDataManager::LoadAllCSVData(const Action<>& loadedComplete) {
    LoadSyncCSVData();
    loadedComplete();
}

void CSVDataManager::UpdateCSVData(CSVType type, std::string_view data) {
    switch (type) {
        case CSVType::MusicInfo: return Update(MUSICINFO, data);
        case CSVType::PlayerLevel: return Update(PLAYERLEVELINFO, data);
        case CSVType::MusicGroup: return Update(MUSICGROUPINFO, data);
        case CSVType::TowerCostInfo: return Update(TOWERCOSTINFO, data);
        case CSVType::DailyReward: return Update(DAILYREWARD, data);
        case CSVType::RouletteInfo: return Update(ROULETTEINFO, data);
        case CSVType::NotificationInfo: return Update(NOTIFICATIONINFO, data);
        case CSVType::SpecialMusicGroup: return Update(SPECIAL_MUSICGROUP, data);
        default: Log::Error("[CSV]: Updating {} is not setup", boost::describe::enum_to_string(type, "?"));
    }
}

} // namespace KVRT
