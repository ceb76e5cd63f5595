/*
 * Gives the desktop a notification scheduler that only appends each request to a list.
 */
#include "platform/notifications/LocalNotificationSdk.h"

#include "core/Singletons.h"

namespace zen {
DesktopNotifications& DesktopNotifications::Shared() {
    return ServiceSlot<LocalNotificationSdk, DesktopNotifications>::StandIn();
}

void DesktopNotifications::Schedule(int id, const std::string& title, const std::string& message, int delaySeconds,
                                    const std::string& soundName, bool isVibrating) {
    // The sound name shrinks to a flag: "default" gives true, an empty name false.
    Pending.Add({id, title, message, delaySeconds, !soundName.empty(), isVibrating});
}

} // namespace zen
