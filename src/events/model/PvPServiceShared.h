#pragma once

// What the event service's files share: the phase and kind numbers the server sends, and the player's own records.

#include "login/LoginService.h"

namespace zen::pvp {

/// PvP zone phases.
inline constexpr int kPrepare = 2;
inline constexpr int kFight = 3;
inline constexpr int kReward = 4;
inline constexpr int kOver = 5;
/// The war between servers gathers its capture results in this phase.
inline constexpr int kGathering = 4;
/// Event list kinds.
inline constexpr int kAll = 0;
inline constexpr int kSelfPvP = 1;
inline constexpr int kWorld = 2;
inline constexpr int kUnion = 3;
inline constexpr int kFightKind = 4;
inline constexpr int kRankKind = 5;
inline constexpr int kServerPvP = 8;

inline int64_t Now() { return LoginService::GetInstance()->ServerTimeInt64(); }
inline int HomeK() { return LoginService::GetInstance()->BaseK(); }

/// The event numbers kept in the player's own login record, or none before the login.
inline Ptr<DBGameEventInfo> GameEvents() {
    const auto login = LoginService::GetInstance();
    if (!login->LoginInfo() || !login->LoginInfo()->home_user_data) return nullptr;
    return login->Home()->game_event_info;
}

/// The first group of the war that holds the server, or none.
inline Ptr<EventFightServer> GroupOf(const Ptr<FightEventInfo>& fight, int k) {
    if (!fight) return nullptr;
    return fight->server_list.Find([&](const Ptr<EventFightServer>& group) { return group->server_list.Contains(k); });
}

} // namespace zen::pvp
