#include "data/state/game_clock.h"

#include "data/queries/key_value_info_utility.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/base/log.h"
#include "services/config/config_records.h"
#include "services/config/config_utility.h"

namespace KVRT::GameData {
namespace {

// Whether a stored time was moved since the last `Settle`.
bool moved = false;

void Lower(DateTime& time, DateTime to) {
    if (time <= to) return;
    time = to;
    moved = true;
}

// A stamp of something done is never later than now.
void NotAfter(DateTime& stamp, DateTime now) {
    Lower(stamp, now);
}

// A timer runs for one period at most from now.
void AtMostAhead(DateTime& end, DateTime now, TimeSpan period) {
    Lower(end, now + std::max(period, TimeSpan()));
}

void NotAfter(std::string& stamp, DateTime now) {
    const auto time = DateTime::Parse(stamp);
    if (!time || *time <= now) return;
    stamp = now.ToString();
    moved = true;
}

void PutRight(DateTime now) {
    PlayerInfoData& player = DataManager::PlayerInfo;
    for (DateTime* stamp : {&player.NextDailyRewardUseTime, &player.FreeRouletteUseTime, &player.NextShopInduceOpenTime,
                            &player.ADTicketBoostTime, &player.ADAngelWingTime, &player.NotificationRewardGetTime}) {
        NotAfter(*stamp, now);
    }
    const auto* wheel = ConfigUtility::Get<RouletteConfig>();
    AtMostAhead(player.NextRouletUseTime, now,
                TimeSpan::FromMinutes((wheel ? *wheel : RouletteConfig{}).RefreshTime()));
    AtMostAhead(player.NextFreeItemTime, now, TimeSpan::FromHours(PlayerInfoData::kFreeItemWaitHours));
    const auto* rubies = ConfigUtility::Get<FreeADRubyConfig>();
    AtMostAhead(player.NextADFreeRubyTime, now,
                TimeSpan::FromHours(rubies ? rubies->ResetHour() : PlayerInfoData::kFreeRubyWaitHours));
    AtMostAhead(player.NextBatchAccelTime, now,
                TimeSpan::FromSeconds(KeyValueInfoUtility::GetValue<double>("SETTING_OBJ_REDUCE_AD_REFRESH_TIME")));

    // A build or a support cycle started later than now starts again now.
    for (const TowerInteriorInfo& slot : player.TowerInteriorInfo.TowerInteriorInfoList()) {
        NotAfter(
            player.TowerInteriorInfo.GetOrAddTowerinteriorInfo(slot.ParentIndex, slot.FloorIndex, slot.Order).StartTime,
            now);
    }
    for (const TowerInfo& floor : player.TowerInfo.TowerInfoList()) {
        NotAfter(player.TowerInfo.GetOrAddTowerInfo(floor.Index, floor.FloorIndex).SupportTime, now);
    }

    // A pass bought later than now starts now, for as long as it had.
    if (player.VipSubscriptionBought > now) {
        player.VipSubscriptionEnd =
            now + std::max(player.VipSubscriptionEnd - player.VipSubscriptionBought, TimeSpan());
        Lower(player.VipSubscriptionBought, now);
    }

    MissionInfoData& missions = DataManager::MissionInfo;
    if (missions.DailyRefreshTime > MissionInfoData::NextResetTime(now).AddDays(1)) {
        Lower(missions.DailyRefreshTime, MissionInfoData::NextResetTime(now));
    }
    AtMostAhead(missions.ChallengeRefreshTime, now, TimeSpan::FromDays(MissionInfoData::kChallengeDays));
}

} // namespace

DateTime GameClock::Now() {
    DateTime& latest = DataManager::PlayerInfo.LatestTimeSeen;
    const DateTime now = DateTime::Now();
    if (now > latest) {
        latest = now;
    } else if (latest - now > kPutRight) {
        Log::Warning("The clock stands {:.1f} hours behind the latest time seen: it counts as put right",
                     (latest - now).TotalHours());
        latest = now;
        moved = true;
        PutRight(now);
    }
    return latest;
}

void GameClock::Settle() {
    PutRight(Now());
    // Put right once: a kill before the next save would find the same times ahead again.
    if (std::exchange(moved, false)) OffLineDataManager::Instance().SaveGameData();
}

} // namespace KVRT::GameData
