#include "items/chests/SaleRules.h"

#include "login/LoginService.h"
#include "starcloud/tables/ServerConfProxy.h"

namespace zen {

bool SaleRules::AdmitsLevel(const List<int>& levels) {
    return levels.Empty() || levels.Contains(LoginService::GetInstance()->BaseInfo()->level);
}

bool SaleRules::AdmitsServer(const List<int>& groups) {
    if (groups.Empty()) return true;
    const Ptr<ServerVO> server = ServerConfProxy::GetInstance()->FindDataVO(LoginService::GetInstance()->BaseK());
    return !server || groups.Contains(server->Group);
}

bool SaleRules::Holds(Condition condition, int first, int second) {
    const auto login = LoginService::GetInstance();
    switch (condition) {
    case Condition::Always: return true;
    case Condition::NeverPaid:
        return login->BaseInfo()->pay_count <= 0 && login->ServerTimeInt64() - login->BaseInfo()->regist_time > first;
    // TODO(events): the event conditions, from PvPService if it exists: isPvPOpen and KeLaKenID; IsWorldEventOpen and
    // main_id; IsEventBuffOpen; GetSelfFightEventInfo's id with FightEventStatus == second, or with second == 6 or its
    // status == second; IsRankEventOpen and its id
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
    return begin < now && (end == 0 || now < end);
}

} // namespace zen
