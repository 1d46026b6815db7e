/*
 * Turns rows of the notification table into times: today's gift windows, and a series of reminders
 * counted from a stored first day. The window queries read `giftWindows`, which `InitTimeData`
 * must fill first; until then they behave as if there were no windows. The reminders read the
 * table directly and keep their first day in `Preferences`.
 */
#include "data/queries/notification_queries.h"

#include "data/csv/parse_utility.h"
#include "data/queries/language_utility.h"
#include "data/queries/query_support.h"
#include "engine/platform/preferences.h"
#include "services/device/notification_manager.h"

namespace KVRT {
namespace {

using Row = NotificationInfoCSVData;

constexpr auto kFirstScheduleKey = "LocalNotif.SoftLaunchData";
constexpr size_t kRemindersPerRow = 10;

// Unset means not read yet. An empty list means read without finding a row in use, and
// `InitTimeData` does not read again after that.
std::optional<Rows<Row>> giftWindows;

Rows<Row> RowsInUse(NotificationCategory category) {
    return NotificationInfoUtility::NotificationInfoData().Where(
        [&](const Row& row) { return row.Use && row.Type == int(category); });
}

DateTime At(DateTime day, int hour, int minute) {
    return day.Date().AddHours(hour).AddMinutes(minute);
}

std::vector<DateTime> WindowTimes(int Row::*hour, int Row::*minute) {
    std::vector<DateTime> times;
    for (const Row* row : giftWindows.value_or(Rows<Row>{}))
        times.push_back(At(DateTime::Now(), row->*hour, row->*minute));
    return times;
}

// Stored as a file time: ticks since 1601 in UTC.
DateTime FirstScheduleTime(DateTime now) {
    const DateTime epoch(1601, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    auto& store = Preferences::Instance();
    if (!store.HasKey(kFirstScheduleKey)) {
        store.SetString(kFirstScheduleKey, std::to_string((now.ToUniversalTime() - epoch).Ticks()));
        store.Save();
        return now;
    }
    const auto ticks = ParseUtility::TryGetValue<std::int64_t>(store.GetString(kFirstScheduleKey));
    // Text that is no number, or a value that would leave the range of `DateTime`, counts as now.
    // The stored text is not replaced.
    if (!ticks || *ticks < 0 || *ticks > (DateTime::MaxValue() - epoch).Ticks()) return now;
    return (epoch + TimeSpan(*ticks)).ToLocalTime();
}

} // namespace

std::vector<SoftLaunchNotifUtility::Reminder> SoftLaunchNotifUtility::UpcomingReminders() {
    const DateTime now = DateTime::Now();
    const DateTime base = FirstScheduleTime(now);
    const auto rows = RowsInUse(NotificationCategory::SoftLaunch);

    std::vector<Reminder> reminders;
    int number = 0;
    for (const Row* row : rows) {
        // The gap grows by the number of rows each time, which interleaves the rows. With two
        // rows, the first falls on days 1, 3, 7 and 13 after the base and the second on days 2, 4,
        // 8 and 14. Dates already past are stepped over without being counted, and the limit
        // covers the whole list: 10 after the first row, 20 after the second.
        DateTime due = At(base, row->StartHour, row->StartMin).AddDays(++number);
        for (size_t step = 0; reminders.size() < kRemindersPerRow * number; step += rows.size()) {
            due = due.AddDays(double(step));
            if (due > now) reminders.push_back({row, due});
        }
    }
    return reminders;
}

void SoftLaunchNotifUtility::Schedule() {
    for (const auto& [row, due] : UpcomingReminders()) {
        NotificationManager::Instance().RegistLocalNotification(
            "SoftLaunch", LanguageUtility::GetDescription(row->Title), LanguageUtility::GetDescription(row->Contents),
            (due - DateTime::Now()).TotalSeconds(), false);
    }
}

// Counts rows, not reminders: two rows give 2 here but 20 entries in `UpcomingReminders`.
int SoftLaunchNotifUtility::GetNotificationCount() {
    return int(RowsInUse(NotificationCategory::SoftLaunch).size());
}

} // namespace KVRT

namespace KVRTUtility {

const Table<Row>& NotificationInfoUtility::NotificationInfoData() {
    return queries::Tables().NOTIFICATIONINFO;
}

void NotificationInfoUtility::InitTimeData() {
    if (!giftWindows) giftWindows = RowsInUse(NotificationCategory::CommonNoty);
}

bool NotificationInfoUtility::IsvalidPush() {
    return giftWindows && !giftWindows->empty();
}

std::vector<DateTime> NotificationInfoUtility::NotificationStartTimes() {
    return WindowTimes(&Row::StartHour, &Row::StartMin);
}

std::vector<DateTime> NotificationInfoUtility::NotificationEndTimes() {
    return WindowTimes(&Row::EndHour, &Row::EndMin);
}

bool NotificationInfoUtility::GetVaildNotificationTime(DateTime& start, DateTime& end) {
    const DateTime now = DateTime::Now();
    start = end = now;
    for (const Row* row : giftWindows.value_or(Rows<Row>{})) {
        start = At(now, row->StartHour, row->StartMin);
        end = At(now, row->EndHour, row->EndMin);
        // A window from 12:00 to 12:59 is open until just before 13:00. Both times lie on today's
        // date, so a window that runs past midnight never matches.
        if (start <= now && now < end.AddMinutes(1)) return true;
    }
    return false;
}

int NotificationInfoUtility::GetCurrentNotificationIndex(DateTime start, DateTime end) {
    // Reads the table and not `giftWindows`, so it works before `InitTimeData`. The dates of
    // `start` and `end` are ignored.
    for (const Row* row : RowsInUse(NotificationCategory::CommonNoty)) {
        if (row->StartHour == start.Hour() && row->StartMin == start.Minute() && row->EndHour == end.Hour() &&
            row->EndMin == end.Minute())
            return row->Index;
    }
    return 0;
}

} // namespace KVRTUtility
