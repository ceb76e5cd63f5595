#include "events/views/rank/RankEventData.h"

#include "alliance/model/CBPersonalRankInfo.h"
#include "alliance/tables/CountryBattleAwardProxy.h"
#include "events/model/PvPService.h"
#include "login/LoginService.h"

namespace zen {

Ptr<RankEventInfo> LiveRankEvent() {
    const auto events = PvPService::Existing();
    return events && events->IsInit() ? events->RankEventInfo() : nullptr;
}

Ptr<CountryBattleAwardVO> RankEventAwards() {
    const Ptr<RankEventInfo> record = LiveRankEvent();
    return record ? CountryBattleAwardProxy::GetInstance()->FindDataVO(record->gift_id) : nullptr;
}

Ptr<GameRankEventInfo> OwnRankEventState() {
    const auto login = LoginService::GetInstance();
    if (!login->IsLogined() || !login->Home()->game_event_info) return nullptr;
    return login->Home()->game_event_info->rank_event_info;
}

Ptr<CBPersonalRankInfo> RankEventRow(int k, const Ptr<CmdAllianceInfo>& entry, bool isMe) {
    const auto row = New<CBPersonalRankInfo>();
    row->K = k;
    row->m_CmdAllianceInfo = entry;
    row->IsMe = isMe;
    row->isRankEvent = true;
    return row;
}

Ptr<CBPersonalRankInfo> UnrankedRankEventRow() {
    const auto row = RankEventRow(LoginService::GetInstance()->BaseK(), nullptr, true);
    row->rank = CBPersonalRankInfo::kUnranked;
    return row;
}

void AttachRankSummaries(const List<Ptr<UserSimpleInfo>>& summaries, List<Ptr<CBPersonalRankInfo>>& rows,
                         Ptr<CBPersonalRankInfo>& mine) {
    const int uid = LoginService::GetInstance()->UID();
    for (const Ptr<UserSimpleInfo>& summary : summaries) {
        if (summary->uin == uid) {
            if (!mine) mine = UnrankedRankEventRow();
            mine->m_UserSimpleInfo = summary;
        }
        const Ptr<CBPersonalRankInfo> row = rows.Find([&](const Ptr<CBPersonalRankInfo>& listed) {
            return listed->m_CmdAllianceInfo && listed->m_CmdAllianceInfo->alliance_id == summary->uin;
        });
        if (row) row->m_UserSimpleInfo = summary;
    }
}

} // namespace zen
