/*
 * Keeps one fitting record per defence building in the login state and tells listeners when a
 * reply has replaced one.
 */
#include "station/model/DefenseBuildingService.h"

#include "login/PlayerRecord.h"
#include "net/HeardCommands.h"

namespace zen {

Ptr<DefenceInfo> DefenseBuildingService::GetDefenceInfo(int nInstID) const {
    return PlayerRecord(&CUserData::db_defence)->defence_info.FindBy(&DefenceInfo::inst_id, nInstID);
}

void DefenseBuildingService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    if (pCsInfo->cmd == CmdID::RspGetDefenceInfo) Apply(pCsInfo, &DefenseBuildingService::OnDefenceInfo);
}

const HeardBy<DefenseBuildingService> kDefenseBuildingServiceHears{CmdID::RspGetDefenceInfo};

void DefenseBuildingService::OnDefenceInfo(const CmdRspGetDefenceInfo& reply) {
    if (!reply.defence_info) return LogMissingBody(reply.kCmd);
    const Ptr<DBDefence> state = PlayerRecord(&CUserData::db_defence);
    // Without the removal a second entry with the same `inst_id` would join the list, and
    // GetDefenceInfo could go on finding the old one.
    state->defence_info.Remove(GetDefenceInfo(reply.defence_info->inst_id));
    state->defence_info.Add(reply.defence_info);
    DispatchEvent(RSP_GET_DEFENCE_INFO);
}

} // namespace zen
