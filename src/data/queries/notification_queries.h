#pragma once

#include <vector>

#include "data/tables/service_records.h"
#include "data/tables/table.h"
#include "engine/base/date_time.h"

namespace KVRTUtility {

// The daily windows in which the lobby's gift can be collected. Their times are always on today's date.
class NotificationInfoUtility {
public:
    static const Table<NotificationInfoCSVData>& NotificationInfoData();

    // Reads the windows from the table, once per run.
    static void InitTimeData();
    static bool IsvalidPush();
    static std::vector<DateTime> NotificationStartTimes();
    static std::vector<DateTime> NotificationEndTimes();

    // Whether a window is open now, its last minute included. Gives that window, else the last one, else now.
    static bool GetVaildNotificationTime(DateTime& start, DateTime& end);
    // The `Index` of the window with these times of day, or 0.
    static int GetCurrentNotificationIndex(DateTime start, DateTime end);
};

} // namespace KVRTUtility

namespace KVRT {

// Reminders to come back, counted from the day they were first scheduled and ever further apart.
class SoftLaunchNotifUtility {
public:
    struct Reminder {
        const NotificationInfoCSVData* row;
        DateTime due;
    };

    // The next ten of each row. The first call fixes the day that they count from.
    static std::vector<Reminder> UpcomingReminders();
    static void Schedule();
    static int GetNotificationCount();
};

} // namespace KVRT
