/*
 * Hands the component types of the platform folders to RegisterComponents from one function; the
 * headers are here because the template calls need the types declared.
 */
#include "platform/app/AppStatusManager.h"
#include "platform/community/GLinkScreenShot.h"
#include "platform/community/PlugManager.h"
#include "platform/helpdesk/HelpShiftManager.h"
#include "platform/notifications/PushNotificationUtil.h"
#include "platform/rating/HandleRateUsCommand.h"
#include "platform/social/AchievementSyncer.h"

namespace zen {

void RegisterPlatformComponents() {
    RegisterComponents<AppStatusManager, RateUsView, HelpShiftNumPanel, ScreenShotCanvas, NoticeManager>();
    RegisterComponents<PushNotificationUtil, AchievementSyncer>();
}

} // namespace zen
