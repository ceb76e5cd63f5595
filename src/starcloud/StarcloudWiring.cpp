#include "core/NoticeRegistManager.h"
#include "platform/notifications/NotificationManager.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/tables/ServerConfProxy.h"
#include "startup/Configuration.h"

namespace zen {

void RegisterStarcloudWiring() {
    NoticeRegistManager::AddService<InfluenceService>(180);
    NoticeRegistManager::AddServiceReset<InfluenceService>(90);
    Configuration::SetServerTypeLookup([](int k) -> std::optional<int> {
        const Ptr<ServerVO> server = ServerConfProxy::GetInstance()->FindDataVO(k);
        return server ? std::optional(server->Type) : std::nullopt;
    });
    NotificationManager::AddSource(90, "server end", [](List<LocalNotificationVO>& notifications) {
        constexpr int kServerEnd = 986;
        constexpr int kMinutesBeforeEndWindow = 5;
        if (const int32_t left =
                ServerConfProxy::GetInstance()->GetHowManyTimeToBeginServerTerminated(kMinutesBeforeEndWindow);
            left > 0)
            notifications.Add(LocalNotificationVO(kServerEnd, left));
    });
}

} // namespace zen
