/*
 * Judges a zone's state from its own fields, the server clock and the cached alliance summary, and
 * answers false while the login service or the summary it needs is absent.
 */
#include "map/territory/ZoneVO.h"

#include "login/LoginService.h"
#include "map/model/GalaxyService.h"
#include "social/model/SimpleInfoManager.h"

namespace zen {
namespace {

constexpr int kFightEventOwnerType = 2;

} // namespace

bool ZoneVO::isInColTime() const {
    const auto login = LoginService::Existing();
    return login && login->ServerTimeUInt32() < col_time;
}

bool ZoneVO::isInAvoidWar() const {
    const auto cache = SimpleInfoManager::Existing();
    const auto login = LoginService::Existing();
    const Ptr<UnionSimpleInfo> summary = cache ? cache->TryGetUnionSimpleInfo(orgUnionID) : nullptr;
    return summary && login && login->ServerTimeUInt32() < summary->avoid_war_time;
}

bool ZoneVO::isFightEvent() const {
    // A takeover is enough by itself; otherwise the alliance with a base here must have union type
    // 2.
    return col_union > 0 || GalaxyService::GetUnionType(build_union, -1) == kFightEventOwnerType;
}

} // namespace zen
