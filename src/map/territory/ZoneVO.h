#pragma once

#include "map/hex/Hex.h"

namespace zen {

/// One alliance territory of the star cloud: hexes of one alliance that touch, all in or all out of a takeover's
/// fight period, grown from a hex with a base or a takeover. Times are server seconds, compared unsigned.
struct ZoneVO : Object {
    int UnionID = 0;
    /// The galaxy's own holder at the first hex; it decides the war-protection look.
    int orgUnionID = 0;
    /// In growth order, the first hex first.
    List<Ptr<HexVO>> HexVOList;
    /// The last alliance with a base among the hexes, or 0.
    int build_union = 0;
    /// The last alliance taking a hex over, or 0: non-zero marks a fight-event zone.
    int col_union = 0;
    uint32_t col_time = 0;
    /// Set by the zone's mesh while it shows the war-protection look.
    bool showingAvoidWar = false;

    /// Server time is before `col_time`; false before login.
    bool isInColTime() const;
    /// The alliance of `orgUnionID`, as the summary cache holds it, is under war protection. Asks for nothing.
    bool isInAvoidWar() const;
    bool needShowAvoidWar() const { return col_union == 0 && !isInColTime() && isInAvoidWar(); }
    bool isFightEvent() const;
    int getUnionID() const { return col_union != 0 ? col_union : build_union != 0 ? build_union : UnionID; }
};

} // namespace zen
