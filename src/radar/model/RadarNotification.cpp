/*
 * Times the local notification for a fully charged radar from the charge time, the recovery time
 * of each missing charge and the server time.
 */
#include "login/LoginService.h"
#include "platform/notifications/NotificationManager.h"
#include "radar/model/RadarService.h"

namespace zen {
namespace {

constexpr int kRadar = 995;

int64_t Now() { return LoginService::GetInstance()->ServerTimeInt64(); }

} // namespace

LocalNotificationVO::LocalNotificationVO(const Ptr<DBRadar>& radar) : ID(kRadar) {
    const DBRadar& info = Require(radar, "DBRadar");
    const int64_t maxCount = RadarService::GetInstance()->RadarMaxCount();
    // With charge_time 1000, r_cd 600, 3 of 5 charges and Now at 1300, this is 1000 + 1200 - 1300
    // = 900.
    Due(int64_t{info.charge_time} + int64_t{info.r_cd} * (maxCount - info.r_count) - Now());
    m_Message = Text(kRadar);
}

} // namespace zen
