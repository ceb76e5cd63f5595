#include "alliance/model/GetUserSimpleInfoProcess.h"
#include "alliance/views/UnionHelpControl.h"
#include "alliance/views/UnionRecruitView.h"
#include "engine/scene/ComponentType.h"

namespace zen {

void RegisterAllianceComponents() {
    RegisterComponents<DestroyWhenLeaveUnion, GetUserSimpleInfoProcess, UnionHelpControl, UnionRecruitRender,
                       UnionRecruitView>();
}

} // namespace zen
