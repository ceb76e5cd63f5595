#pragma once

#include "base/Object.h"

namespace zen {

struct ArmyInfo;

/// Fills the private tutorial galaxy, for which the game server sends no map: the monster fleets, the player's fleets
/// in it, the player's station and the resource fields all come from the login data and reach the galaxy service as
/// if map and fleet replies had arrived, fleets first, then the station, then the fields.
class InitTutoGalaxy : public Object {
public:
    static constexpr float kFleetsDelay = 0.1f;
    static constexpr float kStationDelay = 0.6f;
    static constexpr float kFieldsDelay = 0.8f;

    virtual void init();
    /// The galaxy now open is the one of the player's station.
    virtual bool needCreateOwnCity() const;
    /// The fleet travels inside this galaxy, on the server now shown, and is not at home.
    virtual bool isArmyInGalaxy(const ArmyInfo& army) const;
};

} // namespace zen
