#include "platform/app/AppStatusManager.h"

namespace zen {

void RegisterPlatformComponents() { RegisterComponents<AppStatusManager>(); }

} // namespace zen
