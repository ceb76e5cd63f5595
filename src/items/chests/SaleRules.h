#pragma once

#include "base/List.h"

namespace zen {

/// What the offers of the chest shop and of the store both depend on. A player must be logged in.
class SaleRules {
public:
    /// The numbers are those of the tables.
    enum class Condition {
        Always = 0,
        PvPEvent = 1,
        WorldEvent = 2,
        AllianceEvent = 3,
        FightEventPhase = 4,
        RankEvent = 5,
        NeverPaid = 6,
        Never = 7,
        FightEventStatus = 8,
    };

    /// An empty list admits everyone.
    static bool AdmitsLevel(const List<int>& levels);
    static bool AdmitsServer(const List<int>& groups);

    /// `first` is the event's id, or 0 for any; for NeverPaid, the seconds that the account must be older than.
    /// `second` is the phase or status.
    static bool Holds(Condition condition, int first, int second);
    /// The conditions on the server's events; none holds before the event state exists.
    static bool HoldsEvent(Condition condition, int first, int second);

    /// The server's time, shifted by the home server's own offset.
    static int64_t WindowTime();
    /// Both ends are outside the window; an end of 0 is none.
    static bool IsInWindow(int64_t begin, int64_t end);
};

} // namespace zen
