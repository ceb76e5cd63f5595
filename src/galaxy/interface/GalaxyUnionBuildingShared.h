#pragma once

// What the alliance building menu's files share: the building states it tells apart and small reads of the player's
// alliance.

#include "alliance/model/UnionMemberService.h"
#include "login/LoginService.h"
#include "map/model/PositionUtil.h"
#include "platform/analytics/AnalyticsManager.h"

namespace zen::union_building_menu {

/// The building kind of an event's building.
inline constexpr int kEventKind = 9;
/// Building states.
enum Status { kRising = 0, kComplete = 1, kUpgrading = 2, kRepairing = 3, kFirstRising = 5 };

inline int64_t Now() { return LoginService::GetInstance()->ServerTimeInt32(); }

inline int MyRank() {
    const Ptr<DBUnionUser> me = UnionMemberService::GetInstance()->MyUnionUser();
    return me ? me->user_level : 0;
}

inline bool OwnAllianceHasBuildings() {
    const Ptr<DBUnionData>& alliance = LoginService::GetInstance()->LoginInfo()->union_data;
    return alliance && !alliance->union_build_list.Empty();
}

} // namespace zen::union_building_menu
