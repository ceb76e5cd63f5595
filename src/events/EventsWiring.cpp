/*
 * Hooks the event services, the event table and the event reminders into the managers that run
 * them. The services and the table are handed over as types with a number, the reminders as a
 * function that adds to a list of notifications it is given.
 */
#include "core/NoticeRegistManager.h"
#include "events/model/MissionEventService.h"
#include "events/model/PvPService.h"
#include "events/model/RankEventService.h"
#include "events/tables/EventWithXMLProxy.h"
#include "platform/notifications/NotificationManager.h"
#include "startup/Configuration.h"

namespace zen {

void RegisterEventsWiring() {
    NoticeRegistManager::AddService<PvPService>(370);
    NoticeRegistManager::AddService<MissionEventService>(420);
    NoticeRegistManager::AddService<RankEventService>(450);
    Configuration::AddParseNow<EventWithXMLProxy>(220);
    // Reminders a few minutes before a PvP fight, an alliance event and a war between servers begin.
    NotificationManager::AddSource(70, "events", [](List<LocalNotificationVO>& notifications) {
        constexpr int kMinutesAhead = 5;
        constexpr int kPvPFight = 993;
        constexpr int kUnionEvent = 992;
        constexpr int kCountryBattle = 991;
        // `HasInstance` is asked first, so `GetInstance` is not reached without a service. Without
        // one, or before it is initialised, no reminders are added.
        if (!PvPService::HasInstance() || !PvPService::GetInstance()->IsInit()) return;
        const auto events = PvPService::GetInstance();
        // The times are asked for anew on each run of the function, so they fit the service's
        // state at that moment.
        const std::pair<int, int64_t> reminders[] = {
            {kPvPFight, events->GetHowManyTimeToBeginFight(kMinutesAhead)},
            {kUnionEvent, events->GetHowManyTimeToBeginUnionEvent(kMinutesAhead)},
            {kCountryBattle, events->GetHowManyTimeToBeginCountryBattle(kMinutesAhead)},
        };
        for (const auto& [id, seconds] : reminders)
            NotificationManager::Schedule(notifications, LocalNotificationVO(id, seconds), 0);
    });
}

} // namespace zen
