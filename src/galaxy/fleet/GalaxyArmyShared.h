#pragma once

// What the files of a galaxy fleet share: the show states the server sends and small reads of its record.

#include "engine/math/Vec3.h"
#include "login/LoginService.h"
#include "protocol/Records.h"

namespace zen::galaxy_army {

/// Show states of a fleet on the map.
inline constexpr int kHalted = 2;
inline constexpr int kHiddenAtStart = 3;
inline constexpr int kFighting = 4;
inline constexpr int kNoLine = 5;
inline constexpr int kHidden = 7;
inline constexpr int kNoLineMoving = 8;
inline constexpr int kFrozen = 10;

inline int Now() { return LoginService::GetInstance()->ServerTimeInt32(); }

/// Pirates and other server-run bands carry an appearance number; players' fleets do not.
inline bool Monster(const ArmyShowInfo& info) { return info.ani_param >= 1; }

inline Vec3 Flat(Vec3 v) {
    v.y = 0;
    return v;
}

} // namespace zen::galaxy_army
