/*
 * Connects the platform layer to startup and to the notification manager. It registers the
 * notification table for background parsing and disposal, and adds two sources that turn the
 * player's data into local notifications.
 */
#include "login/LoginService.h"
#include "platform/notifications/NotificationManager.h"
#include "startup/Configuration.h"

namespace zen {

void RegisterPlatformWiring() {
    Configuration::AddParseInBackground<NotificationConfProxy>(110);
    Configuration::AddDisposable<NotificationConfProxy>(110);
    NotificationManager::AddSource(30, "jump", [](List<LocalNotificationVO>& notifications) {
        // The data is fetched when the source runs, not when it is registered, so it reflects the
        // player at that moment. Without a base_info the source adds nothing; the exploration
        // source treats a null explore_info the same way.
        if (const Ptr<DBBaseInfo> base = LoginService::GetInstance()->Home()->base_info) {
            NotificationManager::Schedule(notifications, LocalNotificationVO(base, LocalNotificationType::JumpCoolDown),
                                          1);
            NotificationManager::Schedule(notifications, LocalNotificationVO(base, LocalNotificationType::JumpPower),
                                          1);
        }
    });
    NotificationManager::AddSource(40, "exploration", [](List<LocalNotificationVO>& notifications) {
        if (const Ptr<DBExploreInfo> explore = LoginService::GetInstance()->Home()->explore_info)
            NotificationManager::Schedule(notifications, LocalNotificationVO(explore), 1);
    });
}

} // namespace zen
