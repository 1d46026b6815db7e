/*
 * Answers questions about the player's progress, offers and timers from the stored values and the
 * game clock, and puts a new player's values in place. Star and score totals are worked out from
 * the song list at each call, so there is no stored total to keep in step. Timers are stored as
 * points in time and compared with the clock when asked. Most checks leave the state alone, but
 * IsValidADFreeRuby and the two CheckAD methods refill a count, so they belong before any use of
 * that count.
 */
#include "data/state/player_info_data.h"

#include "data/queries/key_value_info_utility.h"
#include "data/queries/music_queries.h"
#include "data/queries/notification_queries.h"
#include "data/state/timers.h"
#include "services/config/config_records.h"
#include "services/config/config_utility.h"

namespace KVRT::GameData {
namespace {

int Tunable(std::string_view key) {
    return KeyValueInfoUtility::GetValue<int>(key);
}

// The member pointer picks which stars to add, so one loop serves normal and challenge stars.
// Without a type every song counts.
int SumOfStars(const MusicInfoData& songs, int MusicInfo::*stars, std::optional<eStageType> type = {}) {
    int sum = 0;
    for (const MusicInfo& song : songs.MusicInfoList()) {
        if (type) {
            const MusicInfoCSVData* row = MusicInfoUtility::GetMusicInfoData(song.MusicIndex);
            // A song that has left the table has no stage type and is skipped. It still counts in
            // the unfiltered total, so the sums by type can add up to less than that.
            if (!row || eStageType(row->StageType) != type) continue;
        }
        AddTo(sum, song.*stars);
    }
    return sum;
}

// Gives 0 when no song is recorded.
int BestScore(const MusicInfoData& songs, int MusicInfo::*score) {
    int best = 0;
    for (const MusicInfo& song : songs.MusicInfoList()) best = std::max(best, song.*score);
    return best;
}

// Extends a running boost from its end and starts a finished one from now. At 10:00, 20 minutes
// turn an end of 10:30 into 10:50 and an end of 09:00 into 10:20.
void RunBoost(DateTime& end, int& storedMinutes, int minutes) {
    const DateTime now = GameClock::Now();
    end = (now <= end ? end : now).AddMinutes(minutes);
    // Drops stored minutes above 0. They are not added to the end here, so the caller must have
    // put them into `minutes`.
    storedMinutes = std::min(storedMinutes, 0);
}

// On a later day the count is set anew, not added to, so unused ads do not carry over. Stamping
// the refill time keeps further calls on the same day from refilling again.
void RefillDaily(int& count, DateTime& lastRefill, std::string_view countKey) {
    if (!IsLaterDay(lastRefill)) return;
    count = Tunable(countKey);
    lastRefill = GameClock::Now();
}

} // namespace

int PlayerInfoData::TotalStarCount() const {
    // Inside this class MusicInfo names the member, so the type has to be written with its
    // namespace.
    return SumOfStars(MusicInfo, &GameData::MusicInfo::GetStar);
}

int PlayerInfoData::TotalChallengeStarCount() const {
    return SumOfStars(MusicInfo, &GameData::MusicInfo::GetChallengeStar);
}

int PlayerInfoData::GetStarCountByType(eStageType type) const {
    return SumOfStars(MusicInfo, &GameData::MusicInfo::GetStar, type);
}

int PlayerInfoData::GetChallengeStarCountByType(eStageType type) const {
    return SumOfStars(MusicInfo, &GameData::MusicInfo::GetChallengeStar, type);
}

int PlayerInfoData::TotalMaxScore() const {
    return BestScore(MusicInfo, &GameData::MusicInfo::MaxScore);
}

int PlayerInfoData::TotalModeMaxScore() const {
    // The better of the two bests, not their sum: 900 and 1100 give 1100.
    return std::max(TotalMaxScore(), BestScore(MusicInfo, &GameData::MusicInfo::ChallengeScore));
}

bool PlayerInfoData::HasLimitedNoAds() const {
    return GameClock::Now() < LimitedNoAds;
}

bool PlayerInfoData::IsValidFreeItem() const {
    return NextFreeItemTime < GameClock::Now();
}

bool PlayerInfoData::IsValidRouletUse() const {
    return NextRouletUseTime <= GameClock::Now();
}

bool PlayerInfoData::IsValidBatchAccelUse() const {
    return NextBatchAccelTime <= GameClock::Now();
}

bool PlayerInfoData::IsValidAttendenceUse() const {
    // Both must hold: the wait is over and uses are left. The use is not deducted here.
    return NextAttendenceUseTime < GameClock::Now() && AttendenceUseCount > 0;
}

bool PlayerInfoData::IsVaildTicketBoost() const {
    // The end moment itself still counts as running.
    return GameClock::Now() <= TicketBoostEndTime;
}

bool PlayerInfoData::IsVaildAngelWing() const {
    return GameClock::Now() <= AngelWingEndTime;
}

bool PlayerInfoData::IsVaildDailyRewardUse() const {
    // The claimed flag holds for the day of the stored claim; on a later day it no longer blocks,
    // even though nothing has reset it.
    return !IsGetDailyReward || IsLaterDay(NextDailyRewardUseTime);
}

bool PlayerInfoData::IsVaildFreeRouletUse() const {
    return IsUseFreeRoulette && IsLaterDay(FreeRouletteUseTime);
}

bool PlayerInfoData::IsVaildShopInduceOpen() const {
    return IsLaterDay(NextShopInduceOpenTime);
}

bool PlayerInfoData::IsVaildNotificationRewardGetTime() const {
    DateTime start, end;
    // No reward without a notification window, or once its end has been reached.
    if (!NotificationInfoUtility::GetVaildNotificationTime(start, end) || end <= GameClock::Now()) return false;
    const DateTime& taken = NotificationRewardGetTime;
    // A window that starts after the last claim has not been rewarded yet.
    if (start > taken) return true;
    return taken.Hour() >= start.Hour() && taken.Hour() <= end.Hour() && taken.Date() != start.Date();
}

bool PlayerInfoData::IsFirstDay() const {
    // The date is kept as text, and one that cannot be parsed counts as not the first day.
    const auto first = DateTime::Parse(FirstOpenTime);
    return first && IsToday(*first);
}

bool PlayerInfoData::IsValidADFreeRuby() {
    if (ADFreeRubyCount > 0) return true;
    // While the wait runs, the count stays at 0. The refill below does not move this time, so
    // whoever uses up the ads has to set the next wait.
    if (NextADFreeRubyTime >= GameClock::Now()) return false;
    const auto* config = ConfigUtility::Get<FreeADRubyConfig>();
    // Without the configuration record the refill falls back to one ad.
    ADFreeRubyCount = config ? config->RubyAmount() : 1;
    return true;
}

TimeSpan PlayerInfoData::NextADFreeRubyRemaindTime() const {
    return TimeLeftUntil(NextADFreeRubyTime);
}

TimeSpan PlayerInfoData::NextFreeItemRemaindTime() const {
    return TimeLeftUntil(NextFreeItemTime);
}

TimeSpan PlayerInfoData::NextAttendenceUseRemaindTime() const {
    return TimeLeftUntil(NextAttendenceUseTime);
}

TimeSpan PlayerInfoData::NextRouletUseRemaindTime() const {
    return TimeLeftUntil(NextRouletUseTime);
}

TimeSpan PlayerInfoData::NextBatchAccelUseRemaindTime() const {
    return TimeLeftUntil(NextBatchAccelTime);
}

void PlayerInfoData::ActivateLimitedNoAds(TimeSpan duration) {
    // Counts from now and replaces the old end: with two hours left, a grant of one hour leaves
    // one.
    LimitedNoAds = GameClock::Now() + duration;
}

void PlayerInfoData::SetNextRouletUseTime(float addMinutes) {
    NextRouletUseTime = GameClock::Now().AddMinutes(addMinutes);
}

void PlayerInfoData::InitNextBatchAccelUseTime() {
    NextBatchAccelTime =
        GameClock::Now().AddSeconds(KeyValueInfoUtility::GetValue<double>("SETTING_OBJ_REDUCE_AD_REFRESH_TIME"));
}

void PlayerInfoData::AddTicketBoostTime(int minutes) {
    RunBoost(TicketBoostEndTime, TicketBoostTime, minutes);
}

void PlayerInfoData::AddAngelWingTime(int minutes) {
    RunBoost(AngelWingEndTime, AngelWingTime, minutes);
}

// Call this before reading the count, or yesterday's remainder is taken for today's.
void PlayerInfoData::CheckADTicketBoostCount() {
    RefillDaily(ADTicketBoostCount, ADTicketBoostTime, "DAILY_TICKET_BOOST_AD_COUNT");
}

void PlayerInfoData::CheckADAngelWingCount() {
    RefillDaily(ADAngelWingCount, ADAngelWingTime, "DAILY_ANGEL_AD_COUNT");
}

void PlayerInfoData::StartStarterBundle() {
    StarterBundleStartDate = GameClock::Now();
}

// Writes values one by one, so a new field that should return to its default must be added here as
// well.
void PlayerInfoData::Clear() {
    Level = FloorLevel = TowerIndex = Order = DailyRewardOrder = CollectionInduceOrder = 1;
    StoreAccount = FirstOpenTime = "";
    IsFirstOpen = true;
    IsFirstLogin = IsFirstPurchase = IsGetDailyReward = IsUseFreeRoulette = false;
    IsGetDoubleGold = BoughtNoAds = _isOldVIP = false;
    TotalMusicPlayed = ShareRewardCount = DoubleGold = GoldKey = TicketBoostTime = 0;
    UnseenRoulettePrize = UnseenRoulettePrizeType = 0;
    SuperRecoveryPotion = BombRemovalItem = SlowdownItem = EnduranceItem = 0;
    EventRuby = EventGold = EventTicket = RealGoldenTicket = EventGoldenTicket = 0;
    // Index 0 would not do for "none chosen", as these two use their own marker for it.
    GlobalThemaIndex = GlobalNoteSkinIndex = kNoGlobalLook;

    // These come from the settings table, which must be loaded before this runs.
    RealRuby = Tunable("FIRST_RUBY");
    RealGold = Tunable("FIRST_GOLD");
    RealTicket = Tunable("FIRST_TICKET");
    ADFreeRubyCount = Tunable("FREE_RUBY_AD_COUNT");
    AttendenceUseCount = Tunable("ROULETTET_DAYLIMIT_COUNT");
    ADTicketBoostCount = Tunable("DAILY_TICKET_BOOST_AD_COUNT");
    ADAngelWingCount = Tunable("DAILY_ANGEL_AD_COUNT");
    // The setting is in seconds and the field in minutes. The division drops the rest: 1800 gives
    // 30 and 90 gives 1.
    AngelWingTime = Tunable("DAILY_ANGEL_AD_TIME") / 60;

    NextADFreeRubyTime = NextAttendenceUseTime = NextDailyRewardUseTime = GameClock::Now();
    // The boosts end as soon as the clock moves on. The two refill times are set to now because
    // the day's counts were filled above and should last until a later day.
    TicketBoostEndTime = ADTicketBoostTime = AngelWingEndTime = ADAngelWingTime = GameClock::Now();
    // The zero date means no ad-free period and a starter offer that has not begun.
    LimitedNoAds = StarterBundleStartDate = DateTime();
    // A day long past, so the shop offer may open at once.
    NextShopInduceOpenTime = DateTime(2020, 8, 18);
    NotificationRewardGetTime = DateTime(2020, 8, 31);
}

} // namespace KVRT::GameData
