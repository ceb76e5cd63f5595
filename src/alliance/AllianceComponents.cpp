#include "alliance/model/GetUserSimpleInfoProcess.h"
#include "alliance/views/UnionHelpControl.h"
#include "engine/scene/ComponentType.h"

namespace zen {

void RegisterAllianceComponents() {
    RegisterComponents<DestroyWhenLeaveUnion, GetUserSimpleInfoProcess, UnionHelpControl>();
}

} // namespace zen
