#pragma once

#include "map/model/GalaxyMapInfoVO.h"
#include "protocol/Records.h"

#include <span>

namespace zen {

/// What decides which side each fleet of one fight area stands on, worked out once for all of them.
/// What the sides of every fight depend on besides the fight and its fleets: the player, the player's alliance and
/// server, and the kind of galaxy on show.
struct FightStanding {
    int uid = 0;
    bool hasUnion = false;
    int unionId = 0;
    int baseK = 0;
    bool instance = false;
    bool serverFight = false;

    static FightStanding Now();
    bool operator==(const FightStanding&) const = default;
};

class FightSides {
public:
    explicit FightSides(const MapFightAreaNode& area);
    /// The same with the standing, and the records of the area's fleets entry by entry in group order, as a caller
    /// read them just now.
    FightSides(const MapFightAreaNode& area, const FightStanding& standing, std::span<const Ptr<ArmyShowInfo>> records);
    /// Whether the fleet stands on the player's side.
    bool IsMine(const ArmyShowInfo& army) const;

private:
    enum class Rule { Instance, ServerFight, Involved, Lone, Alliance, Owner };
    bool m_HasUnion = false;
    int m_UnionId = 0;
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
