// The player record of the save file. It is one flat JSON object, declared in three runs because a field list holds
// at most 52 names. Field names and order are the file's format, misspellings included; a member that a file lacks
// keeps the value it is constructed with.
#pragma once

#include "data/save/local_records.h"
#include "data/state/player_info_data.h"

namespace KVRT {

// The initializers are what a file without the member loads, not what a new player starts with;
// DefaultData sets those. A new field must also be named in the list below, since reading and
// writing go by that list alone.
struct LocalPlayerProgress {
    int Level = 0;
    int FloorLevel = 0;
    // A default record has 1 here; 0 means that neither a file nor DefaultData has set it, and
    // LocalGameData::IsSound rejects it.
    int FloorIndex = 0; // the tower
    int Order = 0;
    std::string StoreAccount;
    bool IsFirstLogin = false;
    bool IsFirstPurchase = false;
    bool IsAdFree = false;
    // A TickDate holds the result of DateTime::ToBinary and is turned back with FromBinary when
    // loaded.
    TickDate LimitedNoAdsDate = 0;
    int DailyRewardOrder = 0;
    bool IsGetDailyReward = false;
    bool IsUseFreeRoulette = false;
    bool IsFirstOpen = false;
    int TotalMusicPlayed = 0;
    int RealGold = 0;
    // The event amounts are merged into the real ones on load, so this is 0 afterwards until the
    // runtime earns more and saves.
    int EventGold = 0;
    int RealRuby = 0;
    int EventRuby = 0;
    int RealTicket = 0;
    int EventTicket = 0;
    int RealGoldenTicket = 0;
    int EventGoldenTicket = 0;
    int ADFreeRubyCount = 0;
    TickDate NextADFreeRubyTime = 0;
    TickDate NextDailyRewardUseTime = 0;
    TickDate FreeRouletteUseTime = 0;
};
// The order of the names is the order in the file. The reader expects the next name first and
// finds it in one comparison when the file keeps this order; otherwise it goes round the list,
// which is slower but still finds the field.
BOOST_DESCRIBE_STRUCT(LocalPlayerProgress, (),
                      (Level, FloorLevel, FloorIndex, Order, StoreAccount, IsFirstLogin, IsFirstPurchase, IsAdFree,
                       LimitedNoAdsDate, DailyRewardOrder, IsGetDailyReward, IsUseFreeRoulette, IsFirstOpen,
                       TotalMusicPlayed, RealGold, EventGold, RealRuby, EventRuby, RealTicket, EventTicket,
                       RealGoldenTicket, EventGoldenTicket, ADFreeRubyCount, NextADFreeRubyTime, NextDailyRewardUseTime,
                       FreeRouletteUseTime))

struct LocalPlayerRecords {
    // Each record becomes a nested object under its member name and has its own SaveDataUpdate,
    // LoadDataUpdate and DefaultData, which ForEachRecord relies on.
    LocalMusicInfoData MusicInfo;
    // The leading underscore is part of the key in the file.
    LocalSpecialMusicInfoData _specialMusicInfoData;
    LocalTowerInfoData TowerInfo;
    LocalTowerinteriorInfoData TowerInteriorInfo;
    LocalSpecialTowerInteriorInfoData SpecialTowerinteriorInfo;
    LocalTutorialData TutorialInfo;
    LocalBonusBoxData SavedBonusBoxInfo;
    LocalThemaInfoData ThemaInfo;
    LocalNoteSkinInfoData NoteSkinInfo;
    LocalRecipeInfoData RecipeInfo;
    LocalMaterialInfoData MaterialInfo;
    LocalShopInfoData ShopInfo;
    LocalMissionInfoData MissionInfo;
    LocalDailyMissionInfoData DailyMissionInfo;
    LocalStampRewardInfoData StampRewardInfo;
    LocalChallengeMissionInfoData ChallengeMissionInfo;
    LocalMarbleMissionInfoData MarbleMissionInfo;
    LocalShopInduceInfoData ShopInduceInfo;

// Makes three methods that update one record without touching the others. The default method takes
// a name of its own because it does not always match the other two: FORWARD(TowerInfo, TowerInfo,
// Tower) gives SaveTowerInfoData, LoadTowerInfoData and DefaultTowerData.
#define FORWARD(record, name, defaultName)               \
    void Save##name##Data() { record.SaveDataUpdate(); } \
    void Load##name##Data() { record.LoadDataUpdate(); } \
    void Default##defaultName##Data() { record.DefaultData(); }
    FORWARD(MusicInfo, Music, Music)
    FORWARD(_specialMusicInfoData, SpecialMusic, SpecialMusic)
    FORWARD(TowerInfo, TowerInfo, Tower)
    FORWARD(TowerInteriorInfo, TowerInteriorInfo, TowerInterior)
    FORWARD(SpecialTowerinteriorInfo, SpecialTowerinteriorInfo, SpecialTowerinterior)
    FORWARD(TutorialInfo, Tutorial, Tutorial)
    FORWARD(SavedBonusBoxInfo, BonusBox, BonusBox)
    FORWARD(ThemaInfo, Thema, Thema)
    FORWARD(NoteSkinInfo, NoteSkin, NoteSkin)
    FORWARD(RecipeInfo, Recipe, Recipe)
    FORWARD(MaterialInfo, Material, Material)
    FORWARD(ShopInfo, ShopInfo, ShopInfo)
    FORWARD(MissionInfo, Mission, Mission)
    FORWARD(DailyMissionInfo, DailyMission, DailyMission)
    FORWARD(StampRewardInfo, StampReward, StampReward)
    FORWARD(ChallengeMissionInfo, ChallengeMission, ChallengeMission)
    FORWARD(MarbleMissionInfo, MarbleMission, MarbleMission)
    FORWARD(ShopInduceInfo, ShopInduceInfo, ShopInduceInfo)
#undef FORWARD
};
// ForEachRecord walks this list too, so leaving a record out drops it from the file and also from
// saving, loading and resetting.
BOOST_DESCRIBE_STRUCT(LocalPlayerRecords, (),
                      (MusicInfo, _specialMusicInfoData, TowerInfo, TowerInteriorInfo, SpecialTowerinteriorInfo,
                       TutorialInfo, SavedBonusBoxInfo, ThemaInfo, NoteSkinInfo, RecipeInfo, MaterialInfo, ShopInfo,
                       MissionInfo, DailyMissionInfo, StampRewardInfo, ChallengeMissionInfo, MarbleMissionInfo,
                       ShopInduceInfo))

struct LocalPlayerFeatures {
    int AttendenceUseCount = 0;
    TickDate NextAttendenceUseTime = 0;
    TickDate NextRouletUseTime = 0;
    // CopyFields does not carry this field, so its value lives in the record itself and is not
    // refreshed from PlayerInfo on save. DefaultData makes it 1.
    int LastBonusBoxIndex = 0;
    TickDate NextBatchAccelTime = 0;
    int ShareRewardCount = 0;
    std::string FirstOpenTime;
    // A file without this member, and a default record as well, get kNoGlobalLook.
    int GlobalThemaIndex = PlayerInfoData::kNoGlobalLook;
    int GlobalNoteSkindIndex = PlayerInfoData::kNoGlobalLook;
    // Like LastBonusBoxIndex, this is not part of CopyFields. It already starts at 1, so
    // DefaultData need not set it.
    int LastMaterialBoxIndex = 1;
    TickDate NextFreeItemTime = 0;
    int GoldKey = 0;
    TickDate TicketBoostEndTime = 0;
    int TicketBoostTime = 0;
    // The constructor replaces this 0 with a configured count, as it does for ADAngelWingCount and
    // AngelWingTime.
    int ADTicketBoostCount = 0;
    TickDate ADTicketBoostTime = 0;
    TickDate NextShopInduceOpenTime = 0;
    // Stored as text, unlike the tick dates around it, and parsed back into a DateTime on load.
    TextDate NotificationRewardGetTime = ToTextDate({2020, 8, 31});
    // Holds a GameModeType as a number. On load, any value but ChallengeMode's is taken as
    // ClearMode.
    int CurrGameMode = 0;
    int PreGameMode = 0;
    int SuperRecoveryPotion = 0;
    int BombRemovalItem = 0;
    int SlowdownItem = 0;
    int EnduranceItem = 0;
    int CollectionInduceOrder = 1;
    bool IsGetDoubleGold = false;
    int DoubleGold = 0;
    // Written from PlayerInfo.IsVip(), but loaded into the runtime's _isOldVIP.
    bool IsVip = false;
    int ADAngelWingCount = 0;
    int AngelWingTime = 0;
    TickDate AngelWingEndTime = 0;
    TickDate ADAngelWingTime = 0;
    TickDate StarterBundleStartDate = 0;
    int LastSurveyID = 0;
    TickDate LatestTimeSeen = 0;
    TickDate VipSubscriptionEnd = 0;
    TickDate VipSubscriptionBought = 0;
    // The reader appends one entry for each object in the array. The entry type must be a
    // described record, because a list of plain numbers or texts does not compile in the reader.
    std::vector<StoredKey> StoredKeys;
    bool KeysMoved = false;
    int UnseenRoulettePrize = 0;
    int UnseenRoulettePrizeType = 0;
};
BOOST_DESCRIBE_STRUCT(LocalPlayerFeatures, (),
                      (AttendenceUseCount, NextAttendenceUseTime, NextRouletUseTime, LastBonusBoxIndex,
                       NextBatchAccelTime, ShareRewardCount, FirstOpenTime, GlobalThemaIndex, GlobalNoteSkindIndex,
                       LastMaterialBoxIndex, NextFreeItemTime, GoldKey, TicketBoostEndTime, TicketBoostTime,
                       ADTicketBoostCount, ADTicketBoostTime, NextShopInduceOpenTime, NotificationRewardGetTime,
                       CurrGameMode, PreGameMode, SuperRecoveryPotion, BombRemovalItem, SlowdownItem, EnduranceItem,
                       CollectionInduceOrder, IsGetDoubleGold, DoubleGold, IsVip, ADAngelWingCount, AngelWingTime,
                       AngelWingEndTime, ADAngelWingTime, StarterBundleStartDate, LastSurveyID, LatestTimeSeen,
                       VipSubscriptionEnd, VipSubscriptionBought, StoredKeys, KeysMoved, UnseenRoulettePrize,
                       UnseenRoulettePrizeType))

struct LocalPlayerInfoData : LocalPlayerProgress, LocalPlayerRecords, LocalPlayerFeatures {
    // Looks up configured values, so the key-value data should be ready before a record is built
    // or a file is read.
    LocalPlayerInfoData();

    void SaveDataUpdate();
    // Changes the record as well as the runtime: counts are checked and event amounts merged in
    // place before they are copied out.
    void LoadDataUpdate();
    void DefaultData();
};
// The type adds no fields of its own. Reader and writer ask for inherited members, so the 26, 18
// and 41 names of the bases come out as one object of 85 members, in the order the bases are
// listed here.
BOOST_DESCRIBE_STRUCT(LocalPlayerInfoData, (LocalPlayerProgress, LocalPlayerRecords, LocalPlayerFeatures), ())

} // namespace KVRT
