#pragma once

#include "engine/scene/Component.h"
#include "protocol/Records.h"

namespace zen {

class NodeProxy;

/// On the fight area of a PvP map: a touch sends the player's fleet that is already on that map straight there as an
/// attack, with no fleet choice.
class DirectAddArmyForPvP : public Component {
public:
    void Attack(const Ptr<Position>& m_pClickPosition);
    void confirmAttack(const Ptr<ArmyInfo>& armyinfo, const Ptr<Position>& m_pClickPosition);

    /// The player's first fleet whose place lies in a PvP galaxy of that star cloud; empty without one.
    static Ptr<ArmyInfo> FleetOnPvPMap(const Ptr<NodeProxy>& cloud);
};

} // namespace zen
