/*
 * Turns the rows of the notification table into notifications scheduled on the device.
 * `ScheduleLocalNotifications` clears the old schedule, then hands each row to
 * `PlanLocalNotifications`, which works out the delay in seconds from now, and registers what
 * comes back. A row may give no plan, one, or a run of daily ones.
 */
#include "core/scene/local_notifications.h"

#include "data/options/option_data_manager.h"
#include "data/queries/key_value_info_utility.h"
#include "data/queries/language_utility.h"
#include "data/queries/notification_queries.h"
#include "data/state/data_manager.h"
#include "services/device/notification_manager.h"
#include "tower/model/tower_manager.h"

namespace KVRT {
namespace {

// Days planned ahead after the first notification of a repeating row.
constexpr int kRepeatDays = 10;

// The next time the clock shows this; a whole day if it does now.
double SecondsUntil(int hour, int minute) {
    const DateTime now = DateTime::Now();
    const DateTime today = now.Date().AddHours(hour).AddMinutes(minute);
    // At 20:00, a time of 18:30 has passed, so tomorrow's is taken: 22.5 hours, or 81000 seconds.
    return ((now >= today ? today.AddDays(1) : today) - now).TotalSeconds();
}

// A repeating row becomes separate one-time notifications, 1 + 10 = 11 in all, so `repeats` is off
// for each. "_Repeat_0" comes one day, 86400 seconds, after the first, and "_Repeat_9" ten days
// after. The suffix gives each its own category name.
std::vector<PlannedNotification> PlanDaily(PlannedNotification first, const NotificationInfoCSVData& row) {
    first.seconds = SecondsUntil(row.StartHour, row.StartMin);
    first.repeats = false;
    std::vector plan{first};
    for (int i = 0; row.Repeat && i < kRepeatDays; ++i) {
        auto& later = plan.emplace_back(first);
        later.category += fmt::format("_Repeat_{}", i);
        later.seconds += TimeSpan::FromDays(i + 1).TotalSeconds();
    }
    return plan;
}

} // namespace

std::vector<PlannedNotification> PlanLocalNotifications(const NotificationInfoCSVData& row) {
    if (!row.Use) return {};
    const auto category = NotificationCategory(row.Type);
    PlannedNotification plan{.category = boost::describe::enum_to_string(category, ""),
                             .title = LanguageUtility::GetDescription(row.Title),
                             .body = LanguageUtility::GetDescription(row.Contents),
                             .repeats = row.Repeat};
    const auto& missions = DataManager::MissionInfo;
    switch (category) {
        case NotificationCategory::CommonNoty: return PlanDaily(plan, row);
        case NotificationCategory::InteriorActiveNoty: {
            std::string itemName;
            plan.seconds = TowerManager::Instance().GetMinBatchTime(itemName);
            // A negative time or an empty name means there is no item to announce.
            if (plan.seconds < 0 || itemName.empty()) return {};
            // Replaces the plain body set above, since this text has a place for the item's name.
            plan.body = LanguageUtility::GetDescriptionFormat(row.Contents, itemName);
            return {plan};
        }
        case NotificationCategory::DailyMissionNoty:
            // Only a player who already has today's stamp is told of the next reset.
            if (!missions.DailyStampGet) return {};
            plan.seconds = SecondsUntil(KeyValueInfoUtility::GetValue<int>("DAILYMISSION_RESET_TIME"), 0);
            return {plan};
        case NotificationCategory::ChallengeMissionNoty:
            if (!missions.ChallengeMissionGetReward) return {};
            plan.seconds = (missions.ChallengeRefreshTime - DateTime::Now()).TotalSeconds();
            return {plan};
        // A category without a rule here plans nothing, so a new one needs its own case.
        default: return {};
    }
}

void ScheduleLocalNotifications() {
    if (!OptionDataManager::Instance().LocalPush() || !NotificationInfoUtility::IsvalidPush()) return;
    auto& notifications = NotificationManager::Instance();
    // Comes before anything is registered, so that a second call replaces the schedule instead of
    // adding to it. It also precedes the check for an empty table, which therefore leaves nothing
    // scheduled.
    notifications.CancelAllScheduledNotifications();
    const auto& rows = NotificationInfoUtility::NotificationInfoData();
    if (rows.Count() == 0) return;

    SoftLaunchNotifUtility::Schedule();
    for (const auto* row : rows) {
        for (const auto& plan : PlanLocalNotifications(*row)) {
            notifications.RegistLocalNotification(plan.category, plan.title, plan.body, plan.seconds, plan.repeats);
        }
    }
}

} // namespace KVRT
