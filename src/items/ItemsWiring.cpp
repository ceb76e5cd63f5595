/*
 * Connects the items code to the shared managers for notices, configuration, local notifications,
 * login and special events. The last three receive small functions that reach their service or
 * table when they are called, not when this registration runs, so an answer reflects the state at
 * that moment.
 */
#include "core/NoticeRegistManager.h"
#include "items/awards/DropConfProxy.h"
#include "items/awards/NoticeAwardInfoService.h"
#include "items/awards/RewardDropConfProxy.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemService.h"
#include "items/chests/ChestForSaleService.h"
#include "items/gifts/SystemAwardService.h"
#include "items/supply/PrizeBoxService.h"
#include "items/trade/BlackHeartShopService.h"
#include "login/LoginService.h"
#include "platform/milestones/SpecialEventManager.h"
#include "platform/notifications/NotificationManager.h"
#include "startup/Configuration.h"

namespace zen {

void RegisterItemsWiring() {
    NoticeRegistManager::AddService<NoticeAwardInfoService>(340);
    NoticeRegistManager::AddService<SystemAwardService>(350);
    NoticeRegistManager::AddService<BlackHeartShopService>(380);
    NoticeRegistManager::AddService<ChestForSaleService>(430);
    Configuration::AddParseInBackground<ItemConfProxy>(50);
    Configuration::AddParseNow<DropConfProxy>(180);
    Configuration::AddParseNow<RewardDropConfProxy>(200);
    Configuration::AddDisposable<ItemConfProxy>(60);
    // Adds a notification only while a prize box record exists and haveGetAllToday is false. The
    // record is tested first, so the service is not asked when there is none.
    NotificationManager::AddSource(20, "prize box", [](List<LocalNotificationVO>& notifications) {
        if (const Ptr<DBReward> box = PrizeBoxService::Record();
            box && !PrizeBoxService::GetInstance()->haveGetAllToday())
            notifications.Add(LocalNotificationVO(box));
    });
    LoginService::SetItemCountTaker(
        [](const Ptr<DBItemInfo>& items) { ItemService::GetInstance()->SetUserItemCount(items); });
    // An unknown id gives nullopt, which the caller can tell apart from a real item whose price is
    // 0.
    SpecialEventManager::SetItemLookup([](int id) -> std::optional<SpecialEventManager::ItemFacts> {
        const Ptr<ItemVO> item = ItemConfProxy::GetInstance()->FindDataVO(id);
        if (!item) return std::nullopt;
        return SpecialEventManager::ItemFacts{.type = item->Type, .price = item->Price};
    });
}

} // namespace zen
