#pragma once

// What the files of a galaxy body share: the kinds of body in the galaxy layout, and the shown system's record.

#include "map/galaxy/GalaxyDataParser.h"
#include "protocol/Records.h"

namespace zen::galaxy_star {

enum Kind { kSun = 1, kPlanet = 2, kBelt = 3, kResourcePlanet = 4, kStoryStar = 5, kPvPSun = 6 };

/// How long a body waits before it draws again after a change, so that changes that come together draw once.
inline constexpr float kLaterRefresh = 0.15f;

inline bool IsSun(const StarVO& row) { return row.type == kSun; }

/// The record of the galaxy on show, or none before the star cloud knows it.
Ptr<MapSysInfo> ShownSystem();

} // namespace zen::galaxy_star
