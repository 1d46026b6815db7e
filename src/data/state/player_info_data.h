#pragma once

#include <string>
#include <vector>

#include "data/state/collection_info_data.h"
#include "data/state/game_mode_type.h"
#include "data/state/music_info_data.h"
#include "data/state/saturating.h"
#include "data/state/stored_key.h"
#include "data/state/tower_info_data.h"
#include "data/state/tower_interior_info_data.h"
#include "data/state/tutorial_info_data.h"
#include "data/tables/music_types.h"
#include "engine/base/date_time.h"

namespace KVRT::GameData {

// The root of the player's state. It checks nothing and saves nothing: whoever changes it saves afterwards.
class PlayerInfoData {
public:
    // A global theme or note skin index that stands for "none chosen".
    static constexpr int kNoGlobalLook = 10000;
    // The lucky box's wait, and the free rubies' wait without a remote setting.
    static constexpr int kFreeItemWaitHours = 12;
    static constexpr float kFreeRubyWaitHours = 6;

    int Level = 1;
    int FloorLevel = 1; // floors built so far
    int TowerIndex = 1; // the tower of the floor being built
    int Order = 1;      // the interior slot being built on it
    std::string StoreAccount;
    bool IsFirstLogin = false;
    bool IsFirstPurchase = false;
    bool IsFirstOpen = true;
    int TotalMusicPlayed = 0;

    // A balance is the sum of its two parts. Loading folds the event part into the real one.
    int EventRuby = 0, RealRuby = 0;
    int EventGold = 0, RealGold = 0;
    int RealTicket = 0, EventTicket = 0;
    int RealGoldenTicket = 0, EventGoldenTicket = 0;

    bool IsGetDailyReward = false; // on the day of `NextDailyRewardUseTime`
    int DailyRewardOrder = 1;
    bool IsUseFreeRoulette = false; // on the day of `FreeRouletteUseTime`
    int LastSurveyID = -1;

    MusicInfoData MusicInfo;
    SpecialMusicInfoData SpecialMusicInfo;
    TowerInfoData TowerInfo;
    TowerInteriorInfoData TowerInteriorInfo;
    SpecialTowerInteriorInfoData SpecialTowerInteriorInfo;
    TutorialInfoData TutorialInfo;
    MaterialInfoData MaterialInfo;
    ThemaInfoData ThemaInfo;
    NoteSkinInfoData NoteSkinInfo;
    RecipeInfoData RecipeInfo;

    int ShareRewardCount = 0;
    int GlobalThemaIndex = kNoGlobalLook;
    int GlobalNoteSkinIndex = kNoGlobalLook;
    GameModeType CurrGameMode = GameModeType::ClearMode;
    GameModeType PreGameMode = GameModeType::ClearMode; // to return to after a marble-mission play
    int CollectionInduceOrder = 1;
    bool IsGetDoubleGold = false; // a song's double-gold offer is pending
    int DoubleGold = 0;
    // A wheel's prize, granted at the spin's tap, that the wheel has not shown yet: a run that ends while it turns
    // leaves it to the next lobby to show.
    int UnseenRoulettePrize = 0;
    int UnseenRoulettePrizeType = 0; // a `RewardType`

    bool BoughtNoAds = false;
    bool _isOldVIP = false;       // lifetime VIP
    bool PXO = false;             // not saved
    bool IsVIPSubscriber = false; // not saved
    DateTime LimitedNoAds;

    int ADFreeRubyCount = 0;
    DateTime NextADFreeRubyTime;
    DateTime NextFreeItemTime;
    int AttendenceUseCount = 0;
    DateTime NextAttendenceUseTime;
    DateTime NextRouletUseTime;
    DateTime NextDailyRewardUseTime; // of the last claim
    DateTime FreeRouletteUseTime;
    DateTime NextBatchAccelTime;
    std::string FirstOpenTime;       // "yyyy.MM.dd"
    DateTime NextShopInduceOpenTime; // when the shop offer last closed
    DateTime NotificationRewardGetTime{2020, 8, 31};
    int GoldKey = 0;

    DateTime TicketBoostEndTime;
    int TicketBoostTime = 0; // minutes granted and not started yet
    int ADTicketBoostCount = 0;
    DateTime ADTicketBoostTime; // of the count's last refill

    int SuperRecoveryPotion = 0;
    int BombRemovalItem = 0;
    int SlowdownItem = 0;
    int EnduranceItem = 0;

    int ADAngelWingCount = 0;
    DateTime AngelWingEndTime;
    int AngelWingTime = 0;    // minutes granted and not started yet
    DateTime ADAngelWingTime; // of the count's last refill

    DateTime StarterBundleStartDate; // the zero date until the offer starts
    DateTime LatestTimeSeen;         // of the device's clock; see `GameClock`

    DateTime VipSubscriptionEnd;       // of the VIP passes bought; the zero date for none
    DateTime VipSubscriptionBought;    // when the last pass was bought
    std::vector<StoredKey> StoredKeys; // read and written through `SavedKeys`
    bool KeysMoved = false;            // what the preferences store held of them has been moved here

    int Ruby() const { return SaturatingSum(EventRuby, RealRuby); }
    int Gold() const { return SaturatingSum(EventGold, RealGold); }
    int Ticket() const { return SaturatingSum(EventTicket, RealTicket); }
    int GoldenTicket() const { return SaturatingSum(EventGoldenTicket, RealGoldenTicket); }
    // Nothing stops a balance from going below zero.
    void AddRuby(std::int64_t amount) { RealRuby = Saturate(RealRuby + amount); }
    void AddGold(std::int64_t amount) { RealGold = Saturate(RealGold + amount); }
    void AddTicket(std::int64_t amount) { RealTicket = Saturate(RealTicket + amount); }
    void SpendRuby(std::int64_t amount) { AddRuby(-amount); }
    void SpendGold(std::int64_t amount) { AddGold(-amount); }
    void SpendTicket(std::int64_t amount) { AddTicket(-amount); }

    bool IsAdFree() const { return BoughtNoAds || HasLimitedNoAds(); }
    // A subscription does not count.
    bool IsVip() const { return _isOldVIP || PXO; }
    // The one question of every road that plays a video for a reward: a VIP, for life or by a pass that runs, takes
    // the reward without one.
    bool NeedsVideo() const { return !IsVip() && !IsVIPSubscriber; }

    int TotalStarCount() const;
    int TotalChallengeStarCount() const;
    int TotalAllGetStarCount() const { return SaturatingSum(TotalStarCount(), TotalChallengeStarCount()); }
    int TotalMaxScore() const;
    int TotalModeMaxScore() const;
    int GetStarCountByType(eStageType type) const;
    int GetChallengeStarCountByType(eStageType type) const;

    bool HasLimitedNoAds() const;
    bool IsValidFreeItem() const;
    bool IsValidRouletUse() const;
    bool IsValidBatchAccelUse() const;
    bool IsValidAttendenceUse() const;
    bool IsVaildTicketBoost() const; // running
    bool IsVaildAngelWing() const;
    bool IsVaildTicketBoostTime() const { return TicketBoostTime > 0; } // stored
    bool IsVaildAngelWingTime() const { return AngelWingTime > 0; }
    bool IsVaildDailyRewardUse() const;
    // Whether the free spin was used on an earlier day and is due again.
    bool IsVaildFreeRouletUse() const;
    bool IsVaildShopInduceOpen() const;
    bool IsVaildNotificationRewardGetTime() const;
    bool IsFirstDay() const;
    // Refills the ads once their wait is over.
    bool IsValidADFreeRuby();

    TimeSpan NextADFreeRubyRemaindTime() const;
    TimeSpan NextFreeItemRemaindTime() const;
    TimeSpan NextAttendenceUseRemaindTime() const;
    TimeSpan NextRouletUseRemaindTime() const;
    TimeSpan NextBatchAccelUseRemaindTime() const;

    void IncreaseTotalMusicPlayer() { AddTo(TotalMusicPlayed, 1); }
    void ActivateLimitedNoAds(TimeSpan duration);
    void SetNextRouletUseTime(float addMinutes);
    void InitNextBatchAccelUseTime();
    // Starts or extends the boost and empties the stored minutes, so the caller counts those in.
    void AddTicketBoostTime(int minutes);
    void AddAngelWingTime(int minutes);
    // Refill the day's ads on a new day.
    void CheckADTicketBoostCount();
    void CheckADAngelWingCount();
    void StartStarterBundle();
    // Back to a new player's values, except for the containers, the play modes and the roulette, free-item and
    // speed-up timers.
    void Clear();

    void SetLevel(int value) { Level = value; }
    void SetFloorLevel(int value) { FloorLevel = value; }
    void SetTowerIndex(int value) { TowerIndex = value; }
    void SetOrder(int value) { Order = value; }
    void SetTotalMusicPlayed(int value) { TotalMusicPlayed = value; }
    void SetRealGold(int value) { RealGold = value; }
    void SetEventGold(int value) { EventGold = value; }
    void SetRealRuby(int value) { RealRuby = value; }
    void SetEventRuby(int value) { EventRuby = value; }
    void SetRealTicket(int value) { RealTicket = value; }
    void SetEventTicket(int value) { EventTicket = value; }
    void SetRealGoldenTicket(int value) { RealGoldenTicket = value; }
    void SetEventGoldenTicket(int value) { EventGoldenTicket = value; }
    void SetDailyRewardOrder(int value) { DailyRewardOrder = value; }
    void SetShareRewardCount(int value) { ShareRewardCount = value; }
    void SetGlobalThemaIndex(int value) { GlobalThemaIndex = value; }
    void SetGlobalNoteSkinIndex(int value) { GlobalNoteSkinIndex = value; }
    void SetGoldKey(int value) { GoldKey = value; }
    void SetCollectionInduceOrder(int value) { CollectionInduceOrder = value; }
    void SetDoubleGold(int value) { DoubleGold = value; }
    void SetADFreeRubyCount(int value) { ADFreeRubyCount = value; }
    void SetAttendenceUseCount(int value) { AttendenceUseCount = value; }
    void SetTicketBoostTime(int value) { TicketBoostTime = value; }
    void SetADTicketBoostCount(int value) { ADTicketBoostCount = value; }
    void SetSuperRecoveryPotion(int value) { SuperRecoveryPotion = value; }
    void SetBombRemovalItem(int value) { BombRemovalItem = value; }
    void SetSlowdownItem(int value) { SlowdownItem = value; }
    void SetEnduranceItem(int value) { EnduranceItem = value; }
    void SetAngelWingTime(int value) { AngelWingTime = value; }
    void SetADAngelWingCount(int value) { ADAngelWingCount = value; }
    void SetFirstLogin(bool value) { IsFirstLogin = value; }
    void SetFirstPurchase(bool value) { IsFirstPurchase = value; }
    void SetFirstOpen(bool value) { IsFirstOpen = value; }
    void SetGetDailyReward(bool value) { IsGetDailyReward = value; }
    void SetUseFreeRoulette(bool value) { IsUseFreeRoulette = value; }
    void SetDoubleGoldFlag(bool value) { IsGetDoubleGold = value; }
    void SetBoughtNoAds(bool value) { BoughtNoAds = value; }
    void SetOldVip(bool value) { _isOldVIP = value; }
    void SetPXO(bool value) { PXO = value; }
    void SetVipSubscriber(bool value) { IsVIPSubscriber = value; }
    void SetCurrGameMode(GameModeType value) { CurrGameMode = value; }
    void SetPreGameMode(GameModeType value) { PreGameMode = value; }
    void SetDailyRewardUseTime(DateTime value) { NextDailyRewardUseTime = value; }
    void SetFreeRouletteUseTime(DateTime value) { FreeRouletteUseTime = value; }
    void SetBatchAccelUseTime(DateTime value) { NextBatchAccelTime = value; }
    void SetTicketBoostEndTime(DateTime value) { TicketBoostEndTime = value; }
    void SetNextFreeItemTime(DateTime value) { NextFreeItemTime = value; }
    void SetNextShopInduceOpenTime(DateTime value) { NextShopInduceOpenTime = value; }
    void SetNotificationRewardGetTime(DateTime value) { NotificationRewardGetTime = value; }
    void SetLimitedNoAds(DateTime value) { LimitedNoAds = value; }
    void SetNextADFreeRubyTime(DateTime value) { NextADFreeRubyTime = value; }
    void SetNextAttendenceUseTime(DateTime value) { NextAttendenceUseTime = value; }
    void SetNextRouletUseTime(DateTime value) { NextRouletUseTime = value; }
    void SetADTicketBoostTime(DateTime value) { ADTicketBoostTime = value; }
    void SetAngelWingEndTime(DateTime value) { AngelWingEndTime = value; }
    void SetADAngelWingTime(DateTime value) { ADAngelWingTime = value; }
    void SetStarterBundleStartDate(DateTime value) { StarterBundleStartDate = value; }
    void SetStoreAccount(std::string value) { StoreAccount = std::move(value); }
    void SetFirstOpenTime(std::string value) { FirstOpenTime = std::move(value); }
};

} // namespace KVRT::GameData
