/*
 * Hooks the radar code into the shared managers: two services, a service reset, a table to parse
 * and a notification source. The source reads the radar record when it runs, not at registration,
 * and adds nothing without one.
 */
#include "core/NoticeRegistManager.h"
#include "login/LoginService.h"
#include "platform/notifications/NotificationManager.h"
#include "radar/model/DetectService.h"
#include "radar/model/RadarService.h"
#include "radar/tables/DetectConfProxy.h"
#include "startup/Configuration.h"

namespace zen {

void RegisterRadarWiring() {
    NoticeRegistManager::AddService<DetectService>(200);
    NoticeRegistManager::AddService<RadarService>(230);
    NoticeRegistManager::AddServiceReset<DetectService>(110);
    Configuration::AddParseNow<DetectConfProxy>(210);
    NotificationManager::AddSource(50, "radar", [](List<LocalNotificationVO>& notifications) {
        if (const Ptr<DBRadar> radar = LoginService::GetInstance()->Home()->db_radar)
            NotificationManager::Schedule(notifications, LocalNotificationVO(radar), 1);
    });
}

} // namespace zen
