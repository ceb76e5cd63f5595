/*
 * Builds the supply box's local notification, due after the seconds that remain between the
 * server's present time and the record's ready time.
 */
#include "items/supply/PrizeBoxService.h"
#include "login/LoginService.h"
#include "platform/notifications/NotificationManager.h"

namespace zen {
namespace {

constexpr int kPrizeBox = 999;

int64_t Now() { return LoginService::GetInstance()->ServerTimeInt64(); }

} // namespace

LocalNotificationVO::LocalNotificationVO(const Ptr<DBReward>& prizeBox) : ID(kPrizeBox) {
    Due(PrizeBoxService::ReadyTime(Require(prizeBox, "DBReward")) - Now());
    m_Message = Text(kPrizeBox);
}

} // namespace zen
