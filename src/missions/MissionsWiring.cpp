/*
 * Plugs the mission services, tables and callbacks into the registries of the core, startup and
 * platform code. The function itself does little more than register: the lambdas run later, when
 * the notification, notice or achievement code asks for them. They look the services up at that
 * moment instead of capturing them.
 */
#include "core/NoticeRegistManager.h"
#include "login/LoginService.h"
#include "missions/model/AchieveService.h"
#include "missions/model/BackFlowService.h"
#include "missions/model/DailyService.h"
#include "missions/model/MissionService.h"
#include "missions/model/SpecialMissionService.h"
#include "missions/tables/AchieveProxy.h"
#include "missions/tables/MissionConfProxy.h"
#include "platform/community/PlugManager.h"
#include "platform/notifications/NotificationManager.h"
#include "platform/social/AchievementSyncer.h"
#include "startup/Configuration.h"

namespace zen {

void RegisterMissionsWiring() {
    NoticeRegistManager::AddService<AchieveService>(250);
    NoticeRegistManager::AddService<DailyService>(270);
    NoticeRegistManager::AddService<MissionService>(300);
    NoticeRegistManager::AddService<SpecialMissionService>(400);
    NoticeRegistManager::AddService<BackFlowService>(410);
    NoticeRegistManager::AddServiceReset<MissionService>(130);
    Configuration::AddParseInBackground<MissionConfProxy>(90);
    Configuration::AddCall(130, "AchieveProxy", [] { AchieveProxy::Started(); });
    Configuration::AddDisposable<MissionConfProxy>(100);
    NotificationManager::AddSource(80, "return reminders", [](List<LocalNotificationVO>& notifications) {
        const Ptr<BackFlowService> back = BackFlowService::Existing();
        // The return service's CanPushNotification decides over all four reminders together;
        // before the service is initialised none is scheduled.
        if (!back || !back->IsInit() || !back->CanPushNotification()) return;
        const Ptr<LoginService> login = LoginService::GetInstance();
        // Seconds since login, held at 0 or above so that a login stamp ahead of the clock cannot
        // push the reminders further out.
        const int64_t since = std::max<int64_t>(login->ServerTimeInt64() - login->LoginStamp(), 0);
        // Each pair is a notification type and its delay after login in seconds: 86400 is one day,
        // then three, four and five days.
        constexpr std::pair<int, int64_t> kReminders[] = {{990, 86400}, {989, 259200}, {988, 345600}, {987, 432000}};
        // The delays count from login but are handed over as time from now: an hour into the
        // session the first becomes 86400 - 3600 = 82800.
        for (const auto& [type, after] : kReminders)
            NotificationManager::Schedule(notifications, LocalNotificationVO(type, after - since), 0);
    });
    PlugManager::AddNoticeBlocker(20, "special mission", [] {
        // HasInstance comes first, so that asking about a notice does not reach for a service that
        // is not there.
        return SpecialMissionService::HasInstance() && SpecialMissionService::GetInstance()->isInSpecialMission();
    });
    PlugManager::AddNoticeBlocker(
        30, "return", [] { return BackFlowService::HasInstance() && BackFlowService::GetInstance()->IsAnyBackFlow(); });
    AchievementSyncer::SetAchievementSource(
        [](int id) -> std::optional<SyncedAchievement> {
            const Ptr<AchieveVO> row = AchieveProxy::GetInstance()->FindAchieveVO(id);
            if (!row) return std::nullopt;
            // A row without a record still yields an entry, with progress 0; only an unknown id
            // yields nothing.
            return SyncedAchievement{row->GoogleAchievementID, row->param0, row->achInfo ? row->achInfo->num : 0};
        },
        [](AchievementSyncer& syncer) {
            AchieveService::GetInstance()->Listen(
                AchieveService::UPDATE_ACHIEVE_INFO,
                {&syncer, [](const Ptr<AchieveVO>& row) {
                     // A row whose progress the server has not sent yet has nothing to report.
                     if (row && row->achInfo)
                         AchievementSyncer::OnAchieveUpdated(
                             {row->GoogleAchievementID, row->param0, row->achInfo->num});
                 }});
        });
}

} // namespace zen
