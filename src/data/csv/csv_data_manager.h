/*
 * Holds the game's data tables as public members that the load methods fill and other code reads
 * directly. The title logo table has its own load, which comes first; the synchronous load then
 * fills the others. After that, the remote configuration may replace some of them one at a time.
 * Before its load has run, a member holds nothing from its file.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "data/tables/key_value_records.h"
#include "data/tables/language_data.h"
#include "data/tables/mission_records.h"
#include "data/tables/music_records.h"
#include "data/tables/reward_records.h"
#include "data/tables/service_records.h"
#include "data/tables/shop_records.h"
#include "data/tables/table.h"
#include "data/tables/tower_records.h"
#include "data/tables/tutorial_records.h"
#include "engine/base/callback.h"

namespace KVRT {

// Owns every game table for the whole run. A load that meets a broken table throws and leaves that table as it was.
class CSVDataManager {
public:
    // Spelling matters here: GetCSVFileName builds resource paths from these names, so renaming
    // one changes which file is read.
    enum class CSVType {
        Language,
        KeyValueInfo,
        MusicInfo,
        PlayerLevel,
        MusicGroup,
        TowerInfo,
        TowerInteriorInfo,
        TowerInteriorEtcInfo,
        TowerCostInfo,
        DailyReward,
        Shop,
        RouletteInfo,
        BonusBox,
        BonusBoxReward,
        MusicThemaInfo,
        PreferenceData,
        TutorialData,
        TutorialDataGroup,
        GameServiceInfo,
        MusicNoteSkinInfo,
        RecipeInfo,
        MaterialInfo,
        MaterialBox,
        MaterialBoxReward,
        ShopProductInfo,
        ShopGroup,
        NotificationInfo,
        MissionInfo,
        MissionRewardInfo,
        StampMissionInfo,
        ChallengeItemData,
        ChallengeMissionInfo,
        SpecialMusicGroup,
        Default_TitleBIInfo,
        MarbleMissionInfo
    };
    // Keep this list equal to the enumeration. An enumerator missing here has no name at run time,
    // and GetCSVFileName throws for it.
    BOOST_DESCRIBE_NESTED_ENUM(CSVType, Language, KeyValueInfo, MusicInfo, PlayerLevel, MusicGroup, TowerInfo,
                               TowerInteriorInfo, TowerInteriorEtcInfo, TowerCostInfo, DailyReward, Shop, RouletteInfo,
                               BonusBox, BonusBoxReward, MusicThemaInfo, PreferenceData, TutorialData,
                               TutorialDataGroup, GameServiceInfo, MusicNoteSkinInfo, RecipeInfo, MaterialInfo,
                               MaterialBox, MaterialBoxReward, ShopProductInfo, ShopGroup, NotificationInfo,
                               MissionInfo, MissionRewardInfo, StampMissionInfo, ChallengeItemData,
                               ChallengeMissionInfo, SpecialMusicGroup, Default_TitleBIInfo, MarbleMissionInfo)

    static constexpr std::string_view CSV_BUNDLE_PATH = "CSVData";

    static CSVDataManager& Instance();

    // The table's resource path. Throws for `PreferenceData`, which its own reader holds.
    static std::string GetCSVFileName(CSVType type);

    // The title logo table, needed before all others.
    void DefaultLoadCSVData();
    // Takes its path and format from LocalizationDatabase, not from the CSV readers. Throws
    // `CSVError` when the resource is missing.
    void LoadLanguage();
    // The three shop tables.
    void LoadIAPData();
    // Everything but the title logo table; does nothing once it has succeeded.
    void LoadSyncCSVData();
    // Loads synchronously in spite of the callback, which runs before this returns, even when the
    // tables were loaded earlier. A load that throws skips it.
    void LoadAllCSVData(const Action<>& loadedComplete = {});
    // Speaks for LoadSyncCSVData only; the title logo, language and shop loads do not set it.
    bool LoadedDone() const { return _resourceLoadedDone; }

    // Replaces one of the tables that the remote configuration may override.
    void UpdateCSVData(CSVType type, std::string_view data);

    // The transparent comparison allows a lookup by `std::string_view` without building a string.
    std::map<std::string, LanguageData, std::less<>> LANGUAGE;
    std::map<std::string, KeyValueInfoCSVData, std::less<>> KEYVALUEINFO;
    // Has at least one row after a successful load, and an update without rows is refused.
    Table<MusicInfoCSVData> MUSICINFO;
    Table<PlayerLevelCSVData> PLAYERLEVELINFO;
    Table<MusicGroupCSVData> MUSICGROUPINFO;
    Table<TowerInfoCSVData> TOWERINFO;
    Table<TowerInteriorInfoCSVData> TOWERINTERIORINFO;
    Table<TowerInteriorEtcInfoCSVData> TOWERINTERIORETCINFO;
    Table<TowerCostInfoCSVData> TOWERCOSTINFO;
    Table<DailyRewardCSVData> DAILYREWARD;
    // Filled by LoadIAPData along with SHOPPRODUCTONFO and SHOPGROUP. All three must have rows.
    Table<ShopCSVData> SHOPINFO;
    Table<RouletteInfoCSVData> ROULETTEINFO;
    // This table and its rewards may load with no rows, so do not count on a first one.
    Table<BonusBoxCSVData> BONUSBOXINFO;
    Table<BonusBoxRewardCSVData> BONUSBOX_REWARDINFO;
    Table<MusicThemaInfoCSVData> MUSIC_THEMAINFO;
    Table<TutorialDataCSVData> TUTORIALDATA;
    Table<TutorialDataGroupCSVData> TUTORIALDATA_GROUP;
    Table<GameServiceInfoCSVData> GAMESERVICEINFO;
    Table<MusicNoteSkinInfoCSVData> MUSIC_NOTESKININFO;
    Table<RecipeInfoCSVData> RECIPEINFO;
    Table<MaterialInfoCSVData> MATERIALINFO;
    Table<MaterialBoxCSVData> MATERIALBOXINFO;
    Table<MaterialBoxRewardCSVData> MATERIALBOX_REWARDINFO;
    Table<ShopProductInfoCSVData> SHOPPRODUCTONFO;
    Table<ShopGroupCSVData> SHOPGROUP;
    // Open to updates but allowed to be empty, so an update without rows clears it.
    Table<NotificationInfoCSVData> NOTIFICATIONINFO;
    Table<MissionInfoCSVData> MISSIONINFO;
    Table<MissionRewardInfoCSVData> MISSION_REWARDINFO;
    Table<StampMissionInfoCSVData> STAMPMISSIONINFO;
    Table<ChallengeItemCSVData> CHALLENGEITEMDATA;
    Table<ChallengeMissionInfoCSVData> CHALLENGE_MISSIONINFO;
    Table<SpecialMusicGroupCSVData> SPECIAL_MUSICGROUP;
    // Only DefaultLoadCSVData fills this; LoadSyncCSVData does not check that it has run.
    Table<TitleBIInfoCSVData> DEFAULT_TITLEBIINFO;
    Table<MarbleMissionInfoCSVData> MARBLEMISSIONINFO;

private:
    // Never goes back to false, so a later LoadSyncCSVData cannot undo a remote update.
    bool _resourceLoadedDone = false;
};

} // namespace KVRT
