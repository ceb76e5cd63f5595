#pragma once

#include "core/TEventDispatcher.h"

namespace zen {

/// What the player looks at on the station: the ring in focus and the position in focus, 0 for none.
///
/// The scene announces a target with ChooseStation or ChooseBuilding while the camera sets off, so that during those
/// events the fields still hold the previous target and the new one is the event's data. When the camera arrives the
/// caller writes the fields and calls Complete; Reset ends the focus. Writing a field dispatches nothing.
class BuildingSelectSession : public TEventDispatcher<BuildingSelectSession> {
public:
    /// The ring.
    static constexpr Event<int> ON_CHOOSE_STATION = "ON_CHOOSE_STATION";
    /// The position; 0 when the position choice is cleared.
    static constexpr Event<int> ON_CHOOSE_BUILDING = "ON_CHOOSE_BUILDING";
    static constexpr Event<> ON_COMPLETE = "ON_COMPLETE";
    /// Both fields are 0 by then.
    static constexpr Event<> ON_RESET = "ON_RESET";

    static constexpr int kRings = 6;

    void ChooseStation(int nLevel);
    void ChooseBuilding(int nPosition);
    void Complete() { DispatchEvent(ON_COMPLETE); }
    void Reset();

    /// The ring of a position.
    static int GetStationLevel(int nPositionID) { return nPositionID / 10; }
    /// The id of the core's row for a ring, the ring held to 1..6.
    static int GetStationID(int nLevel);

    int SelectStationLevel = 0;
    int SelectBuildingPosition = 0;
};

} // namespace zen
