/*
 * Answers whether an offer applies to the logged-in player, by level, server group, condition and
 * time window. Nothing is stored: each check reads the current login, event or table state when
 * called. Holds decides the conditions on the account itself and passes those on events to
 * HoldsEvent, while IsInWindow takes its time from WindowTime.
 */
#include "items/chests/SaleRules.h"

#include "events/model/PvPService.h"
#include "login/LoginService.h"
#include "starcloud/tables/ServerConfProxy.h"

namespace zen {

bool SaleRules::AdmitsLevel(const List<int>& levels) {
    return levels.Empty() || levels.Contains(LoginService::GetInstance()->BaseInfo()->level);
}

bool SaleRules::AdmitsServer(const List<int>& groups) {
    if (groups.Empty()) return true;
    const Ptr<ServerVO> server = ServerConfProxy::GetInstance()->FindDataVO(LoginService::GetInstance()->BaseK());
    // A home server that is missing from the table is admitted, whatever the groups.
    return !server || groups.Contains(server->Group);
}

bool SaleRules::HoldsEvent(Condition condition, int first, int second) {
    constexpr int kAnyStatus = 6;
    if (!PvPService::HasInstance()) return false;
    const auto events = PvPService::GetInstance();
    const auto matches = [first](int id) { return first == 0 || id == first; };
    switch (condition) {
    case Condition::PvPEvent: return events->isPvPOpen() && matches(events->KeLaKenID());
    case Condition::WorldEvent: return events->IsWorldEventOpen() && matches(events->WorldEInfo()->main_id);
    case Condition::AllianceEvent: return events->IsEventBuffOpen();
    case Condition::FightEventPhase: {
        const Ptr<FightEventInfo> fight = events->GetSelfFightEventInfo();
        // The phase must equal the service's status exactly; kAnyStatus has no special meaning
        // here, unlike in FightEventStatus, which compares the event record's own status.
        return fight && matches(fight->id) && events->FightEventStatus() == second;
    }
    case Condition::FightEventStatus: {
        const Ptr<FightEventInfo> fight = events->GetSelfFightEventInfo();
        return fight && matches(fight->id) && (second == kAnyStatus || fight->status == second);
    }
    case Condition::RankEvent: return events->IsRankEventOpen() && matches(events->RankEventInfo()->id);
    default: return false;
    }
}

bool SaleRules::Holds(Condition condition, int first, int second) {
    const auto login = LoginService::GetInstance();
    switch (condition) {
    case Condition::Always: return true;
    case Condition::NeverPaid:
        // The age must exceed the limit: registered at 1000 with `first` at 600, the condition
        // holds from 1601 on, until the first payment.
        return login->BaseInfo()->pay_count <= 0 && login->ServerTimeInt64() - login->BaseInfo()->regist_time > first;
    case Condition::PvPEvent:
    case Condition::WorldEvent:
    case Condition::AllianceEvent:
    case Condition::FightEventPhase:
    case Condition::RankEvent:
    case Condition::FightEventStatus: return HoldsEvent(condition, first, second);
    default: return false;
    }
}

int64_t SaleRules::WindowTime() {
    const auto login = LoginService::GetInstance();
    const Ptr<ServerModifyVO> shift = ServerModifyConfProxy::GetInstance()->FindDataVO(login->BaseK());
    return login->ServerTimeInt64() + (shift ? shift->ServerTime : 0);
}

bool SaleRules::IsInWindow(int64_t begin, int64_t end) {
    if (begin == 0 && end == 0) return true;
    const int64_t now = WindowTime();
    // With 100 and 200 the window covers 101 to 199; with 100 and 0 it stays open from 101 on.
    return begin < now && (end == 0 || now < end);
}

} // namespace zen
