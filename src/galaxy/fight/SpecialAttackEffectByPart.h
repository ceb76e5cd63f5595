#pragma once

#include "base/List.h"
#include "base/Ptr.h"
#include "engine/scene/Node.h"
#include "protocol/Records.h"

namespace zen {

class GalaxyFightTarget;
class GalaxyObjectArmyFight;

/// The special-weapon shots of one special attack of a fight notice: each attacking ship unit named fires one shot,
/// each from another ship, at a ship of the defending unit named beside it, or at the building defended.
class SpecialAttackEffectByPart {
public:
    /// The special weapon's id is not needed to show it.
    void check(const Ref<GalaxyObjectArmyFight>& fight, const std::string& attackIndex, const List<int>& attackUnits,
               const std::string& defenceIndex, const List<int>& defenceUnits, const Ptr<Position>& defencePos,
               int specialWeaponID);

private:
    void subCheck(int attackUnit, int defenceUnit, const std::string& defenceIndex, const Ptr<Position>& defencePos);
    Ref<Node> getTarget(const std::string& defenceIndex, const Ptr<Position>& defencePos, int defenceUnit);
    Ref<Node> getEnemeyObject(const std::string& defenceIndex, const Ptr<Position>& defencePos) const;
    static void fire(const Ref<Node>& shooter, const Ref<Node>& aim);
    static Ref<Node> getBullet();

    Ref<GalaxyObjectArmyFight> armyFight;
    List<Ref<Node>> usedMyTargets;
    List<Ref<Node>> usedEnemeyTargets;
};

/// The glow on the ships of a special defence that recover.
class ReoverByPart {
public:
    static constexpr float kGlowSeconds = 5;

    void check(const Ref<GalaxyObjectArmyFight>& fight, const SpeicalDefenceInfo& info);
    static float getScale(const GalaxyFightTarget& ship);
};

} // namespace zen
