#include "alliance/model/GetUserSimpleInfoProcess.h"
#include "engine/scene/ComponentType.h"

namespace zen {

void RegisterAllianceComponents() { RegisterComponents<DestroyWhenLeaveUnion, GetUserSimpleInfoProcess>(); }

} // namespace zen
