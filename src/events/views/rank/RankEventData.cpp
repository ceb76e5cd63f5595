#include "events/views/rank/RankEventData.h"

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

} // namespace zen
