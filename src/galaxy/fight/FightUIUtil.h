#pragma once

#include "map/model/GalaxyMapInfoVO.h"
#include "protocol/Records.h"

namespace zen {

/// What decides which side each fleet of one fight area stands on, worked out once for all of them.
class FightSides {
public:
    explicit FightSides(const MapFightAreaNode& area);
    /// Whether the fleet stands on the player's side.
    bool IsMine(const ArmyShowInfo& army) const;

private:
    enum class Rule { Instance, ServerFight, Involved, Lone, Alliance, Owner };
    Rule m_Rule = Rule::Lone;
    int m_Id = 0;
};

/// Which fleets and buildings of a fight area stand on the player's side, the left one of the fight panel.
class FightUIUtil {
public:
    static bool isMyOrAllyArmy(const Ptr<ArmyShowInfo>& army, const MapFightAreaNode& area);
    static bool isMyBuilding(const Ptr<GalaxyMapInfoVO>& cell, const MapFightAreaNode& area);
    /// The player, or the player's alliance, fights in the area.
    static bool isInvoveMyOrAllyArmy(const MapFightAreaNode& area);
    /// The alliance of the first group-leading fleet that has one, else of the first building that has one; 0 if none.
    static int getFirstUnion(const MapFightAreaNode& area);
    /// The owner of the first group-leading fleet, else of the first building; 0 if none.
    static int getFirstArmy(const MapFightAreaNode& area);
};

} // namespace zen
