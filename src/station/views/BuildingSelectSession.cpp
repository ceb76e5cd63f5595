/*
 * Parses slot positions and announces a new focus, the ring before the building, so that listeners
 * can switch rings first.
 */
#include "station/views/BuildingSelectSession.h"

#include "station/views/BuildingSlot.h"

#include <charconv>

namespace zen {

BuildingSlot::BuildingSlot(std::string_view position, bool isSpecial) : IsSpecial(isSpecial) {
    const auto [end, error] = std::from_chars(position.data(), position.data() + position.size(), Position);
    // The whole text must be a number: "31" passes, "31a" and "" throw.
    if (error != std::errc{} || end != position.data() + position.size() || position.empty()) {
        throw std::invalid_argument(fmt::format("BuildingSlot - not a position: {}", position));
    }
}

void BuildingSelectSession::ChooseStation(int nLevel) {
    DispatchEvent(ON_CHOOSE_STATION, nLevel);
    if (SelectBuildingPosition == 0) return;
    // Cleared before the event, so listeners reading the field find 0 too.
    SelectBuildingPosition = 0;
    DispatchEvent(ON_CHOOSE_BUILDING, 0);
}

void BuildingSelectSession::ChooseBuilding(int nPosition) {
    const int ring = GetStationLevel(nPosition);
    // Position 32 lies in ring 3; if that ring has the focus, only the building is announced.
    if (SelectStationLevel != ring) {
        SelectStationLevel = ring;
        DispatchEvent(ON_CHOOSE_STATION, ring);
    }
    DispatchEvent(ON_CHOOSE_BUILDING, nPosition);
}

void BuildingSelectSession::Reset() {
    SelectStationLevel = 0;
    SelectBuildingPosition = 0;
    DispatchEvent(ON_RESET);
}

int BuildingSelectSession::GetStationID(int nLevel) { return 100 + std::clamp(nLevel, 1, kRings); }

} // namespace zen
