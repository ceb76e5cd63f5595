#include "engine/scene/ComponentType.h"
#include "pve/model/InstanceEventService.h"
#include "pve/scene/CheckInstanceMissionUtil.h"

namespace zen {

void RegisterPveComponents() { RegisterComponents<CheckInstanceMissionUtil, InstanceEventManager>(); }

} // namespace zen
