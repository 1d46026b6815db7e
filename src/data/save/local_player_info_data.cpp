/*
 * Moves the player's state between the runtime object DataManager::PlayerInfo and the flat record
 * that is written to the save file. Plain fields go through one list of pairs, whose direction is
 * chosen by the functor passed in, and the nested records are visited through their described
 * members and copy themselves. Loading first cleans and merges the amounts inside the record and
 * only then copies them out, so the runtime never receives the raw counts. Building a default
 * record fills the plain fields here without touching their runtime counterparts; a load has to
 * follow for those to change.
 */
#include "data/save/local_player_info_data.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "data/queries/key_value_info_utility.h"
#include "data/save/field_copy.h"
#include "data/state/data_manager.h"

namespace KVRT {
namespace {

// Each saved field with its runtime field, so that saving and loading cannot drift apart.
template <class Copy>
void CopyFields(LocalPlayerInfoData& saved, Copy copy) {
    // Both sides are mutable because the functor decides which one is written: CopyToSave assigns
    // to the first argument, CopyFromSave to the second.
    PlayerInfoData& player = DataManager::PlayerInfo;
    copy(saved.Level, player.Level);
    copy(saved.FloorLevel, player.FloorLevel);
    // The names differ on purpose of the format: the saved FloorIndex is the runtime TowerIndex,
    // while the floor itself is FloorLevel.
    copy(saved.FloorIndex, player.TowerIndex);
    copy(saved.Order, player.Order);
    copy(saved.StoreAccount, player.StoreAccount);
    copy(saved.IsFirstLogin, player.IsFirstLogin);
    copy(saved.IsFirstPurchase, player.IsFirstPurchase);
    copy(saved.IsAdFree, player.BoughtNoAds);
    copy(saved.LimitedNoAdsDate, player.LimitedNoAds);
    copy(saved.DailyRewardOrder, player.DailyRewardOrder);
    copy(saved.IsGetDailyReward, player.IsGetDailyReward);
    copy(saved.IsUseFreeRoulette, player.IsUseFreeRoulette);
    copy(saved.IsFirstOpen, player.IsFirstOpen);
    copy(saved.TotalMusicPlayed, player.TotalMusicPlayed);
    copy(saved.RealGold, player.RealGold);
    copy(saved.EventGold, player.EventGold);
    copy(saved.RealRuby, player.RealRuby);
    copy(saved.EventRuby, player.EventRuby);
    copy(saved.RealTicket, player.RealTicket);
    copy(saved.EventTicket, player.EventTicket);
    copy(saved.RealGoldenTicket, player.RealGoldenTicket);
    copy(saved.EventGoldenTicket, player.EventGoldenTicket);
    copy(saved.ADFreeRubyCount, player.ADFreeRubyCount);
    copy(saved.NextADFreeRubyTime, player.NextADFreeRubyTime);
    copy(saved.NextDailyRewardUseTime, player.NextDailyRewardUseTime);
    copy(saved.FreeRouletteUseTime, player.FreeRouletteUseTime);
    copy(saved.AttendenceUseCount, player.AttendenceUseCount);
    copy(saved.NextAttendenceUseTime, player.NextAttendenceUseTime);
    copy(saved.NextRouletUseTime, player.NextRouletUseTime);
    copy(saved.NextBatchAccelTime, player.NextBatchAccelTime);
    copy(saved.ShareRewardCount, player.ShareRewardCount);
    copy(saved.FirstOpenTime, player.FirstOpenTime);
    copy(saved.GlobalThemaIndex, player.GlobalThemaIndex);
    copy(saved.GlobalNoteSkindIndex, player.GlobalNoteSkinIndex);
    copy(saved.NextFreeItemTime, player.NextFreeItemTime);
    copy(saved.GoldKey, player.GoldKey);
    copy(saved.TicketBoostEndTime, player.TicketBoostEndTime);
    copy(saved.TicketBoostTime, player.TicketBoostTime);
    copy(saved.ADTicketBoostCount, player.ADTicketBoostCount);
    copy(saved.ADTicketBoostTime, player.ADTicketBoostTime);
    copy(saved.NextShopInduceOpenTime, player.NextShopInduceOpenTime);
    copy(saved.NotificationRewardGetTime, player.NotificationRewardGetTime);
    // The modes are stored as int, so these two pairs use the GameModeType overloads of the
    // functors.
    copy(saved.CurrGameMode, player.CurrGameMode);
    copy(saved.PreGameMode, player.PreGameMode);
    copy(saved.SuperRecoveryPotion, player.SuperRecoveryPotion);
    copy(saved.BombRemovalItem, player.BombRemovalItem);
    copy(saved.SlowdownItem, player.SlowdownItem);
    copy(saved.EnduranceItem, player.EnduranceItem);
    copy(saved.CollectionInduceOrder, player.CollectionInduceOrder);
    copy(saved.IsGetDoubleGold, player.IsGetDoubleGold);
    copy(saved.DoubleGold, player.DoubleGold);
    // The two directions are not mirror images here. Loading puts the saved flag into _isOldVIP,
    // but when saving, SaveDataUpdate replaces the value copied by this line.
    copy(saved.IsVip, player._isOldVIP);
    copy(saved.ADAngelWingCount, player.ADAngelWingCount);
    copy(saved.AngelWingTime, player.AngelWingTime);
    copy(saved.AngelWingEndTime, player.AngelWingEndTime);
    copy(saved.ADAngelWingTime, player.ADAngelWingTime);
    copy(saved.StarterBundleStartDate, player.StarterBundleStartDate);
    copy(saved.LastSurveyID, player.LastSurveyID);
    copy(saved.LatestTimeSeen, player.LatestTimeSeen);
    copy(saved.VipSubscriptionEnd, player.VipSubscriptionEnd);
    copy(saved.VipSubscriptionBought, player.VipSubscriptionBought);
    // The whole list is copied, not moved, so the record still has its keys after a load.
    copy(saved.StoredKeys, player.StoredKeys);
    copy(saved.KeysMoved, player.KeysMoved);
    copy(saved.UnseenRoulettePrize, player.UnseenRoulettePrize);
    copy(saved.UnseenRoulettePrizeType, player.UnseenRoulettePrizeType);
}

// Calls visit on each nested record in the order of the BOOST_DESCRIBE_STRUCT list. A record
// missing from that list is skipped here, and so is neither saved, loaded nor reset by the methods
// below.
template <class Visit>
void ForEachRecord(LocalPlayerRecords& records, Visit visit) {
    using Members = boost::describe::describe_members<LocalPlayerRecords, boost::describe::mod_public>;
    boost::mp11::mp_for_each<Members>([&](auto member) { visit(records.*member.pointer); });
}

// The exchange empties eventPart before AddTo runs: with an event amount of 30, AddTo gets 30 and
// eventPart is already 0. Folding the same record again therefore passes 0 and cannot count the
// amount twice.
void FoldInto(int& realPart, int& eventPart) {
    AddTo(realPart, std::exchange(eventPart, 0));
}

} // namespace

// Runs for every new record, including the one a file is read into and the temporary in
// DefaultData, so a file that lacks these members gets the configured values instead of 0.
LocalPlayerInfoData::LocalPlayerInfoData() {
    ADTicketBoostCount = KeyValueInfoUtility::GetValue<int>("DAILY_TICKET_BOOST_AD_COUNT");
    ADAngelWingCount = KeyValueInfoUtility::GetValue<int>("DAILY_ANGEL_AD_COUNT");
    // Integer division drops the remainder: 600 gives 10, and 59 gives 0.
    AngelWingTime = KeyValueInfoUtility::GetValue<int>("DAILY_ANGEL_AD_TIME") / 60;
}

// Overwrites the record with the runtime state. It has to run before the record is turned into
// JSON, or the file gets the state of the previous update.
void LocalPlayerInfoData::SaveDataUpdate() {
    CopyFields(*this, CopyToSave());
    // Must follow CopyFields, which has just stored _isOldVIP in this field. The file keeps what
    // IsVip() answers now, and the next load hands that to _isOldVIP.
    IsVip = DataManager::PlayerInfo.IsVip();
    ForEachRecord(*this, [](auto& record) { record.SaveDataUpdate(); });
}

void LocalPlayerInfoData::LoadDataUpdate() {
    // Each count is replaced by the result of SavedCount, with a label for what it counts. This
    // comes before the folding so that an unchecked event amount is not merged into a real one.
    for (auto [count, what] : std::initializer_list<std::pair<int*, const char*>>{
             {&RealGold, "gold"},
             {&EventGold, "event gold"},
             {&RealRuby, "rubies"},
             {&EventRuby, "event rubies"},
             {&RealTicket, "tickets"},
             {&EventTicket, "event tickets"},
             {&RealGoldenTicket, "golden tickets"},
             {&EventGoldenTicket, "event golden tickets"},
             {&GoldKey, "keys"},
             {&SuperRecoveryPotion, "potions"},
             {&BombRemovalItem, "bomb removals"},
             {&SlowdownItem, "slowdowns"},
             {&EnduranceItem, "endurance items"},
             {&DoubleGold, "double gold"},
         }) {
        *count = SavedCount(*count, what);
    }
    // Done before CopyFields so that the runtime gets the result and not the text as it stood in
    // the file.
    FirstOpenTime = SavedTimeText(FirstOpenTime);
    // After these four calls the event amounts are 0 in the record, and CopyFields then carries
    // both the merged amounts and the zeros to the runtime.
    FoldInto(RealGold, EventGold);
    FoldInto(RealRuby, EventRuby);
    FoldInto(RealTicket, EventTicket);
    FoldInto(RealGoldenTicket, EventGoldenTicket);
    CopyFields(*this, CopyFromSave());
    ForEachRecord(*this, [](auto& record) { record.LoadDataUpdate(); });
}

// Starts from a newly constructed record, so fields not named below keep their initializers or the
// constructor's values. The reset has to come first, as it would wipe anything set before it.
void LocalPlayerInfoData::DefaultData() {
    *this = {};
    ForEachRecord(*this, [](auto& record) { record.DefaultData(); });

    // Indexes and orders start at 1 here, not at the 0 of their initializers.
    // LocalGameData::IsSound needs FloorLevel and FloorIndex to be at least 1, so a default record
    // passes it.
    Level = FloorLevel = FloorIndex = Order = DailyRewardOrder = LastBonusBoxIndex = 1;
    IsFirstOpen = true;
    // Differs from the 0 that a file without this member loads.
    LastSurveyID = -1;
    RealGold = KeyValueInfoUtility::GetValue<int>("FIRST_GOLD");
    RealRuby = KeyValueInfoUtility::GetValue<int>("FIRST_RUBY");
    RealTicket = KeyValueInfoUtility::GetValue<int>("FIRST_TICKET");
    ADFreeRubyCount = KeyValueInfoUtility::GetValue<int>("FREE_RUBY_AD_COUNT");
    AttendenceUseCount = KeyValueInfoUtility::GetValue<int>("ROULETTET_DAYLIMIT_COUNT");

    // The clock is read once, so the times set from it in the next two lines are exactly equal.
    const TickDate now = GameClock::Now().ToBinary();
    NextAttendenceUseTime = NextDailyRewardUseTime = FreeRouletteUseTime = NextBatchAccelTime = NextFreeItemTime = now;
    TicketBoostEndTime = ADTicketBoostTime = AngelWingEndTime = ADAngelWingTime = now;
    NextShopInduceOpenTime = DateTime(2020, 8, 19).ToBinary();
}

} // namespace KVRT
