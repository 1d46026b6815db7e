#include "data/csv/csv_data_manager.h"

#include <boost/describe/enum_to_string.hpp>

#include "data/csv/csv_utility.h"
#include "data/tables/localization_database.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"

namespace KVRT {
namespace {

using CSVType = CSVDataManager::CSVType;

// The game cannot be played without rows in these; the others may be empty.
bool IsNeeded(CSVType type) {
    switch (type) {
        case CSVType::KeyValueInfo:
        case CSVType::MusicInfo:
        case CSVType::PlayerLevel:
        case CSVType::MusicGroup:
        case CSVType::TowerInfo:
        case CSVType::TowerInteriorInfo:
        case CSVType::TowerCostInfo:
        case CSVType::MusicThemaInfo:
        case CSVType::MusicNoteSkinInfo:
        case CSVType::ChallengeItemData:
        case CSVType::Shop:
        case CSVType::ShopProductInfo:
        case CSVType::ShopGroup:
        case CSVType::Default_TitleBIInfo: return true;
        default: return false;
    }
}

template <class Records>
Records Checked(CSVType type, Records records) {
    if (records.empty() && IsNeeded(type)) {
        throw CSVError(fmt::format("{}: the table has no rows", CSVDataManager::GetCSVFileName(type)));
    }
    return records;
}

template <class T>
void Load(CSVType type, Table<T>& table) {
    table.Replace(Checked(type, CSVUtility::LoadList<T>(CSVDataManager::GetCSVFileName(type))));
}

template <class T>
void Update(CSVType type, Table<T>& table, std::string_view data) {
    table.Replace(Checked(type, CSVUtility::DeserializeList<T>(data)));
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
    KEYVALUEINFO =
        Checked(CSVType::KeyValueInfo,
                CSVUtility::LoadDictionary<std::string, KeyValueInfoCSVData>(GetCSVFileName(CSVType::KeyValueInfo)));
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
        case CSVType::MusicInfo: return Update(type, MUSICINFO, data);
        case CSVType::PlayerLevel: return Update(type, PLAYERLEVELINFO, data);
        case CSVType::MusicGroup: return Update(type, MUSICGROUPINFO, data);
        case CSVType::TowerCostInfo: return Update(type, TOWERCOSTINFO, data);
        case CSVType::DailyReward: return Update(type, DAILYREWARD, data);
        case CSVType::RouletteInfo: return Update(type, ROULETTEINFO, data);
        case CSVType::NotificationInfo: return Update(type, NOTIFICATIONINFO, data);
        case CSVType::SpecialMusicGroup: return Update(type, SPECIAL_MUSICGROUP, data);
        default: Log::Error("[CSV]: Updating {} is not setup", boost::describe::enum_to_string(type, "?"));
    }
}

} // namespace KVRT
