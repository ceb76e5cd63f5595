#pragma once

#include "protocol/Records.h"

namespace zen {

/// What the radar views say of one entry: which of the player's fleets, or the station, is threatened and where,
/// and how to go there.
class RadarEntryText {
public:
    /// A fleet under a cloak that hides its approach: the text says where it comes and no time is shown.
    static bool IsCloaked(const DBRadarInfo& entry);
    static std::string CloakedText(const DBRadarInfo& entry);
    /// The entry's text without the time left; the time follows it on screen.
    static std::string Content(const DBRadarInfo& entry);
    /// Seconds until the entry's fleet arrives.
    static int64_t SecondsLeft(const DBRadarInfo& entry);
    /// To the threatened fleet's destination, or home for the station; nothing for a fleet the player no longer has.
    static void GoTo(const DBRadarInfo& entry);

private:
    static std::string FleetLabel(const DBRadarInfo& entry);
    static std::string GalaxyName(const DBRadarInfo& entry);
};

} // namespace zen
