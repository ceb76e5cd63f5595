/*
 * Tells from the player's protection record and the server's clock whether the ticket still allows
 * a jump, and which count to show. A server notice replaces the record's contents and raises
 * PROTECT_ZONE_BUFF_CHANGE. A ticket that runs out raises no event, so the time left has to be
 * asked for again.
 */
#include "rules/model/ProtectZoneBuffService.h"

#include "core/ParamConfProxy.h"
#include "login/PlayerRecord.h"
#include "net/HeardCommands.h"
#include "starcloud/model/InfluenceService.h"

namespace zen {

void ProtectZoneBuffService::OnInitialize() {
    TService::OnInitialize();
    ReadJumpWindow();
    m_IsInit = true;
}

void ProtectZoneBuffService::ReadJumpWindow() {
    dtime = ParamConfProxy::GetInstance()->GetParam<int>("safearea_transmission_time");
}

int64_t ProtectZoneBuffService::JumpTimeLeft() {
    const Ptr<DBProtectInfo> protection = FindPlayerRecord(&CUserData::protect_info);
    if (!protection || protection->tickit == 0) return 0;
    // A length of 0 counts as not read yet, so the parameter is tried again.
    if (dtime == 0) ReadJumpWindow();
    // A ticket begun at 1000 with a dtime of 600 has 400 seconds left at 1200, and 0 from 1600 on.
    const int64_t end = int64_t{protection->tickit_begin_time} + dtime;
    return std::max<int64_t>(0, end - LoginService::GetInstance()->ServerTimeInt64());
}

bool ProtectZoneBuffService::IsInProtectZone() const {
    if (!InfluenceService::HasInstance()) return false;
    const Ptr<Position> position = LoginService::GetInstance()->UserPosition();
    return position && InfluenceService::GetInstance()->isInProtectZone(position->s);
}

int ProtectZoneBuffService::ProtectZoneBuffNum() {
    const Ptr<DBProtectInfo> protection = FindPlayerRecord(&CUserData::protect_info);
    // The condition of the choice is the whole part before the question mark, so a missing record
    // gives 0.
    return protection && (IsInProtectZone() || CanJumpToProtectZone()) ? protection->rob_times : 0;
}

void ProtectZoneBuffService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    if (pCsInfo->cmd == CmdID::RspNoticeProtectInfo) Apply(pCsInfo, &ProtectZoneBuffService::OnProtectInfo);
}

const HeardBy<ProtectZoneBuffService> kProtectZoneBuffServiceHears{CmdID::RspNoticeProtectInfo};

void ProtectZoneBuffService::OnProtectInfo(const CmdRspNoticeProtectInfo& notice) {
    if (!notice.protect_info) return LogMissingBody(notice.kCmd);
    const Ptr<DBProtectInfo> protection = FindPlayerRecord(&CUserData::protect_info);
    if (!protection) return;
    *protection = *notice.protect_info;
    DispatchEvent(PROTECT_ZONE_BUFF_CHANGE);
}

} // namespace zen
