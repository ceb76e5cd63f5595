#include "platform/app/AppStatusManager.h"
#include "platform/helpdesk/HelpShiftManager.h"
#include "platform/rating/HandleRateUsCommand.h"

namespace zen {

void RegisterPlatformComponents() { RegisterComponents<AppStatusManager, RateUsView, HelpShiftNumPanel>(); }

} // namespace zen
