/*
 * Hooks the rules module into the rest of the program: its services, its tables, its local
 * notifications and its handlers for login data. The lambdas fetch their service when they are
 * called and not when they are registered, so no service has to exist yet at this point.
 */
#include "core/NoticeRegistManager.h"
#include "login/LoginService.h"
#include "platform/notifications/NotificationManager.h"
#include "rules/model/BuffAdvancedVO.h"
#include "rules/model/BuffService.h"
#include "rules/model/HandleSourceChangeInfoCommand.h"
#include "rules/model/ProgressService.h"
#include "rules/model/ProgressUpdateManager.h"
#include "rules/model/ProtectZoneBuffService.h"
#include "rules/model/UpdateSourceManager.h"
#include "rules/tables/BuffConfProxy.h"
#include "rules/tables/FuncConfProxy.h"
#include "startup/Configuration.h"

namespace zen {

void RegisterRulesWiring() {
    NoticeRegistManager::AddService<ProgressService>(120);
    NoticeRegistManager::AddService<BuffService>(320);
    NoticeRegistManager::AddService<ProtectZoneBuffService>(390);
    Configuration::AddParseInBackground<FuncConfProxy>(10);
    Configuration::AddParseInBackground<BuffConfProxy>(100);
    Configuration::AddDisposable<FuncConfProxy>(10);
    // Each job in the progress list becomes a notification, without a filter.
    NotificationManager::AddSource(10, "jobs", [](List<LocalNotificationVO>& notifications) {
        for (const Ptr<ProgressInfo>& job : ProgressService::GetInstance()->GetProgressInfoList())
            notifications.Add(LocalNotificationVO(job));
    });
    NotificationManager::AddSource(60, "buffs", [](List<LocalNotificationVO>& notifications) {
        for (const Ptr<BuffAdvancedVO>& buff : BuffService::GetInstance()->GetALLBuffAdvancedVO()) {
            // Only a running buff with a record has an end to announce; the time left is read from
            // that record.
            if (buff->IsActive() && buff->ItemBuff)
                notifications.Add(LocalNotificationVO(buff, ProgressUpdateManager::GetLeftTime(buff->ItemBuff)));
        }
    });
    LoginService::SetSourceChangeTaker([](const Value& snapshot) { HandleSourceChangeInfoCommand::Run(snapshot); });
    LoginService::SetResourceChangeTaker([](ResourceEnum resource) {
        // The manager is a component and may not exist when a resource changes. The change is then
        // not passed on.
        if (const auto growth = UpdateSourceManager::GetInstance()) growth->DispatchUpdateSource(resource);
    });
}

} // namespace zen
