/*
 * Pairs a mission's table row with its running server record and turns the two into a progress
 * line.
 */
#include "pve/model/AdvancedInstanceVO.h"

#include "core/LM.h"
#include "pve/model/InstanceMissionService.h"
#include "pve/tables/InstanceMissionConfProxy.h"

namespace zen {

// ConfVO is declared before ServerVO and so is set first; getServerMissionByID already reads
// ConfVO->Instance while ServerVO is being made. Swapping the two members would break this.
AdvancedInstanceMissionVO::AdvancedInstanceMissionVO(int nMissionID)
    : ConfVO(InstanceMissionConfProxy::GetInstance()->GetDataVOByID(nMissionID)),
      ServerVO(getServerMissionByID(nMissionID)) {}

AdvancedInstanceMissionVO::AdvancedInstanceMissionVO(const Ptr<PveMission>& mission)
    : ConfVO(InstanceMissionConfProxy::GetInstance()->GetDataVOByID(mission->mission_id)), ServerVO(mission) {}

Ptr<PveMission> AdvancedInstanceMissionVO::getServerMissionByID(int nMissionID) const {
    return InstanceMissionService::GetInstance()->GetPveMission(ConfVO->Instance, nMissionID);
}

bool AdvancedInstanceMissionVO::MissionIsComplete(int nMissionID) const {
    const Ptr<PveInstance> record = InstanceMissionService::GetInstance()->GetPveInstance(ConfVO->Instance);
    return record && record->pve_finished_mission.Contains(nMissionID);
}

std::string AdvancedInstanceMissionVO::MissionContent() const {
    if (ConfVO && ServerVO) {
        return LM::GetText(ConfVO->Content,
                           fmt::format("<color=#94b83d>({0}/{1})</color>", ServerVO->mission_value, ConfVO->Param0));
    }
    // Without a running record, the finished list decides. The target then stands on both sides,
    // as in (5/5), since no current value is left to show.
    if (ConfVO && MissionIsComplete(ConfVO->ID)) {
        return fmt::format("<color=#8c8c8c>{0}</color>",
                           LM::GetText(ConfVO->Content, fmt::format("({0}/{1})", ConfVO->Param0, ConfVO->Param0)));
    }
    return "";
}

} // namespace zen
