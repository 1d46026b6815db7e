// The reminders that are scheduled whenever the game leaves the foreground.
#pragma once

#include <string>
#include <vector>

#include "core/namespaces.h"

namespace KVRT {

struct NotificationInfoCSVData;

struct PlannedNotification {
    std::string category, title, body;
    double seconds = 0;
    bool repeats = false;
};

// What one row of the notification table asks for at this moment.
std::vector<PlannedNotification> PlanLocalNotifications(const NotificationInfoCSVData& row);

// Replaces whatever is scheduled, unless the player has switched reminders off.
void ScheduleLocalNotifications();

} // namespace KVRT
