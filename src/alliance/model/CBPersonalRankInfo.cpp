/*
 * Works out what a ranking row shows: the server's entry decides where there is one, otherwise the
 * player's own login data fill in.
 */
#include "alliance/model/CBPersonalRankInfo.h"

#include "login/LoginService.h"

namespace zen {

uint64_t CBPersonalRankInfo::Score() const {
    if (m_CmdAllianceInfo) return m_CmdAllianceInfo->alliance_value;
    // Without an entry, only the own row has points to show; missing event data count as 0.
    if (!IsMe) return 0;
    const auto login = LoginService::GetInstance();
    if (!login->IsLogined() || !login->Home()->game_event_info) return 0;
    const Ptr<DBGameEventInfo>& events = login->Home()->game_event_info;
    if (isRankEvent) return events->rank_event_info ? events->rank_event_info->point : 0;
    return events->fight_event_info ? events->fight_event_info->point : 0;
}

bool CBPersonalRankInfo::IsMyInfo() const {
    return IsMe || (m_CmdAllianceInfo && m_CmdAllianceInfo->alliance_id == LoginService::GetInstance()->UID());
}

} // namespace zen
