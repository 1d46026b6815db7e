#pragma once

#include <string>
#include <vector>

#include "core/app/singletons.h"
#include "data/tables/notification_category.h"

namespace KVRT {

struct NotificationInfo {
    std::string key;
    NotificationCategory type = NotificationCategory::None;
};

struct CachedNotifications {
    std::vector<NotificationInfo> notifications;
};

// Local and remote notifications. This edition sends none. A `category` is the name of a `NotificationCategory`.
class NotificationManager : public DontDestroyOnLoadObject<NotificationManager> {
public:
    static NotificationManager& Instance() { return InstanceOrCreate("NotificationManager"); }

    void Initialized() {}
    void RegistLocalNotification(const std::string& category, const std::string& title, const std::string& body,
                                 double interval, bool repeats) {}
    void CancelScheduledNotification(const std::string& category) {}
    void CancelAllScheduledNotifications() {}
    void ClearBadgeCount() {}
    void RegisteRemoteNotifications() {}
    void UnRegisteRemoteNotifications() {}
    bool IsRegisteredRemotePush() const { return false; }

    bool requiresUserPrivacyConsent = false;
    std::string extraMessage;
};

} // namespace KVRT
