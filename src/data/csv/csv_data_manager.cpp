/*
 * Loads the game's tables from built-in resources and swaps in replacements from the remote
 * configuration. One list ties most table types to the members that hold their rows, and both the
 * start-up load and the later update walk it. The language, shop, key/value and title logo tables
 * have their own loading code and cannot be updated. Rows are parsed and checked before they
 * replace a table. If the start-up load throws, tables already filled stay filled, and the next
 * call begins again from the first.
 */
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
    // A type not named here may be empty, so a new table that must have rows needs a case here
    // besides its line in the list below.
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
        case CSVType::DailyReward:
        case CSVType::RouletteInfo:
        case CSVType::Shop:
        case CSVType::ShopProductInfo:
        case CSVType::ShopGroup:
        case CSVType::Default_TitleBIInfo: return true;
        default: return false;
    }
}

// Pairs a type with the manager's member for its rows. A member pointer needs no manager object,
// so the list can be a compile-time constant.
template <class T>
struct ListedTable {
    CSVType type;
    Table<T> CSVDataManager::*rows;
    bool updatable;
};

constexpr bool kUpdatable = true;

// The record type is deduced from the member pointer, and a table is closed to updates unless its
// line says otherwise.
template <class T>
constexpr ListedTable<T> Listed(CSVType type, Table<T> CSVDataManager::*rows, bool updatable = false) {
    return {type, rows, updatable};
}

// The tables that the start-up loads after the language, shop and key/value tables, in their order, and whether the
// remote configuration may replace one. A new table is one line here.
constexpr auto kListed = std::tuple{
    Listed(CSVType::MusicInfo, &CSVDataManager::MUSICINFO, kUpdatable),
    Listed(CSVType::PlayerLevel, &CSVDataManager::PLAYERLEVELINFO, kUpdatable),
    Listed(CSVType::MusicGroup, &CSVDataManager::MUSICGROUPINFO, kUpdatable),
    Listed(CSVType::TowerInfo, &CSVDataManager::TOWERINFO),
    Listed(CSVType::TowerInteriorInfo, &CSVDataManager::TOWERINTERIORINFO),
    Listed(CSVType::TowerInteriorEtcInfo, &CSVDataManager::TOWERINTERIORETCINFO),
    Listed(CSVType::TowerCostInfo, &CSVDataManager::TOWERCOSTINFO, kUpdatable),
    Listed(CSVType::DailyReward, &CSVDataManager::DAILYREWARD, kUpdatable),
    Listed(CSVType::RouletteInfo, &CSVDataManager::ROULETTEINFO, kUpdatable),
    Listed(CSVType::BonusBox, &CSVDataManager::BONUSBOXINFO),
    Listed(CSVType::BonusBoxReward, &CSVDataManager::BONUSBOX_REWARDINFO),
    Listed(CSVType::MusicThemaInfo, &CSVDataManager::MUSIC_THEMAINFO),
    Listed(CSVType::TutorialData, &CSVDataManager::TUTORIALDATA),
    Listed(CSVType::TutorialDataGroup, &CSVDataManager::TUTORIALDATA_GROUP),
    Listed(CSVType::GameServiceInfo, &CSVDataManager::GAMESERVICEINFO),
    Listed(CSVType::MusicNoteSkinInfo, &CSVDataManager::MUSIC_NOTESKININFO),
    Listed(CSVType::RecipeInfo, &CSVDataManager::RECIPEINFO),
    Listed(CSVType::MaterialInfo, &CSVDataManager::MATERIALINFO),
    Listed(CSVType::MaterialBox, &CSVDataManager::MATERIALBOXINFO),
    Listed(CSVType::MaterialBoxReward, &CSVDataManager::MATERIALBOX_REWARDINFO),
    Listed(CSVType::NotificationInfo, &CSVDataManager::NOTIFICATIONINFO, kUpdatable),
    Listed(CSVType::MissionInfo, &CSVDataManager::MISSIONINFO),
    Listed(CSVType::MissionRewardInfo, &CSVDataManager::MISSION_REWARDINFO),
    Listed(CSVType::StampMissionInfo, &CSVDataManager::STAMPMISSIONINFO),
    Listed(CSVType::ChallengeItemData, &CSVDataManager::CHALLENGEITEMDATA),
    Listed(CSVType::ChallengeMissionInfo, &CSVDataManager::CHALLENGE_MISSIONINFO),
    Listed(CSVType::SpecialMusicGroup, &CSVDataManager::SPECIAL_MUSICGROUP, kUpdatable),
    Listed(CSVType::MarbleMissionInfo, &CSVDataManager::MARBLEMISSIONINFO),
};

// Hands the rows back unchanged or throws. Callers run it before they store anything, so an update
// without rows cannot empty a needed table.
template <class Records>
Records Checked(CSVType type, Records records) {
    if (records.empty() && IsNeeded(type)) {
        throw CSVError(fmt::format("{}: the table has no rows", CSVDataManager::GetCSVFileName(type)));
    }
    return records;
}

// Every number in the key/value table is a price, a count or a time.
CSVDictionary<std::string, KeyValueInfoCSVData> CheckedAmounts(CSVDictionary<std::string, KeyValueInfoCSVData> rows) {
    for (const auto& [key, row] : rows) {
        // Values are text, and one that is not a number passes unchecked: "-5" throws, "abc" does
        // not.
        const auto number = ParseUtility::TryGetValue<double>(row.Value);
        if (number && *number < 0) {
            throw CSVError(fmt::format("{}: row {}, column Value: \"{}\" is below zero",
                                       CSVDataManager::GetCSVFileName(CSVType::KeyValueInfo), key, row.Value));
        }
    }
    return rows;
}

template <class T>
void Load(CSVType type, Table<T>& table) {
    table.Replace(Checked(type, CSVUtility::LoadList<T>(CSVDataManager::GetCSVFileName(type))));
}

// Differs from Load only in its source: `data` is the table's text, not a path.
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
    // The enumerator's name is also the resource's name, so MusicInfo gives "CSVData/MusicInfo".
    // The title logo table is the one exception. A value without a described name yields null and
    // throws below.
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
    // Assigned only after the whole text has been read, so a throw leaves the old texts in place.
    LANGUAGE = LocalizationDatabase::Deserialize(*bytes).ToDictionary();
}

void CSVDataManager::LoadIAPData() {
    Load(CSVType::Shop, SHOPINFO);
    Load(CSVType::ShopProductInfo, SHOPPRODUCTONFO);
    Load(CSVType::ShopGroup, SHOPGROUP);
}

void CSVDataManager::LoadSyncCSVData() {
    // Guards this method alone; LoadLanguage and LoadIAPData read their tables again whenever they
    // are called directly.
    if (_resourceLoadedDone) return;

    LoadLanguage();
    LoadIAPData();
    KEYVALUEINFO = CheckedAmounts(
        Checked(CSVType::KeyValueInfo,
                CSVUtility::LoadDictionary<std::string, KeyValueInfoCSVData>(GetCSVFileName(CSVType::KeyValueInfo))));
    // The fold runs from left to right, so the tables load in list order and the first throw stops
    // the rest.
    std::apply([this](const auto&... table) { (Load(table.type, this->*table.rows), ...); }, kListed);
    _resourceLoadedDone = true;
}

void CSVDataManager::LoadAllCSVData(const Action<>& loadedComplete) {
    LoadSyncCSVData();
    loadedComplete();
}

// Call it after LoadSyncCSVData has succeeded: that load would otherwise overwrite the new rows
// with the built-in ones. Broken data throws out of here and is not logged.
void CSVDataManager::UpdateCSVData(CSVType type, std::string_view data) {
    bool updated = false;
    // A generic lambda, because each entry has its own record type.
    const auto update = [&](const auto& table) {
        if (table.type != type || !table.updatable) return;
        Update(type, this->*table.rows, data);
        updated = true;
    };
    std::apply([&](const auto&... table) { (update(table), ...); }, kListed);
    // Reached both for listed tables that are closed to updates, such as TowerInfo, and for types
    // outside the list, such as Shop. Nothing has changed by then.
    if (!updated) Log::Error("[CSV]: Updating {} is not setup", boost::describe::enum_to_string(type, "?"));
}

} // namespace KVRT
