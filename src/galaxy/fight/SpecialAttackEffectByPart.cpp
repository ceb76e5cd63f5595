/*
 * Shows special attacks and recoveries on the ships of a fight. For an attack, each named unit is
 * paired with the defending unit at the same place in the other list; a free ship of the first
 * type then fires a pooled bullet at a ship of the second, or at a building. Ships already used
 * are remembered in two lists, so none shoots or is hit twice by the same object. Recovery instead
 * hangs a short-lived glow on every matching ship.
 */
#include "galaxy/fight/SpecialAttackEffectByPart.h"

#include "engine/render/Particles.h"
#include "engine/scene/Template.h"
#include "galaxy/fight/BaseBullet.h"
#include "galaxy/fleet/GalaxyFightTarget.h"
#include "galaxy/fleet/GalaxyObjectArmy.h"
#include "galaxy/fleet/GalaxyObjectArmyFight.h"
#include "galaxy/fleet/RefreshGalaxyArmyManager.h"
#include "galaxy/objects/GalaxyObjectFightArea.h"
#include "map/scene/RefreshGalaxyObjectManager.h"
#include "startup/ABLoader.h"
#include "ui/pools/ObjectPool.h"

namespace zen {
namespace {

constexpr int kSpecialBullet = 101;
constexpr float kGlowShare = 0.7f;

// A ship counts only while active and with at least one child; ReoverByPart relies on the latter
// when it takes Child(0).
bool HoldsModel(const Ref<GalaxyFightTarget>& ship) {
    return ship->GetNode()->IsActive() && ship->GetNode()->ChildCount() > 0;
}

} // namespace

void SpecialAttackEffectByPart::check(const Ref<GalaxyObjectArmyFight>& fight, const std::string& attackIndex,
                                      const List<int>& attackUnits, const std::string& defenceIndex,
                                      const List<int>& defenceUnits, const Ptr<Position>& defencePos, int) {
    if (!fight || !fight->GetNode()->IsActive()) return;
    armyFight = fight;
    const Ref<GalaxyObjectArmy> fleet = fight->army();
    // The notice may concern another fleet; only the one whose index is the attacker's fires.
    if (!fleet || !fleet->data() || fleet->data()->index != attackIndex) return;
    // With attack units {3, 3, 5} and defence units {2}, the first shot looks for type 2 and the
    // other two for type 0. A building is hit whatever the number.
    for (int k = 0; k < attackUnits.Count(); ++k)
        subCheck(attackUnits[k], k < defenceUnits.Count() ? defenceUnits[k] : 0, defenceIndex, defencePos);
}

void SpecialAttackEffectByPart::subCheck(int attackUnit, int defenceUnit, const std::string& defenceIndex,
                                         const Ptr<Position>& defencePos) {
    const Ref<GalaxyFightTarget> shooter = armyFight->fightTargets().Find([&](const Ref<GalaxyFightTarget>& ship) {
        return HoldsModel(ship) && ship->realBoatType == attackUnit && !usedMyTargets.Contains(ship->GetNode());
    });
    if (!shooter) return;
    // The shooter is reserved before a target is sought, so it stays used even if no shot follows.
    // Nothing here empties the lists, so reservations last as long as this object.
    usedMyTargets.Add(shooter->GetNode());
    const Ref<Node> aim = getTarget(defenceIndex, defencePos, defenceUnit);
    if (aim) fire(shooter->GetNode(), aim);
}

Ref<Node> SpecialAttackEffectByPart::getTarget(const std::string& defenceIndex, const Ptr<Position>& defencePos,
                                               int defenceUnit) {
    const Ref<Node> defender = getEnemeyObject(defenceIndex, defencePos);
    if (!defender) return {};
    const Ref<GalaxyObjectArmyFight> fight = defender->GetComponent<GalaxyObjectArmyFight>();
    // A defender without a fight component is aimed at directly and not recorded, so several shots
    // may share it.
    if (!fight) return defender;
    const Ref<GalaxyFightTarget> ship = fight->fightTargets().Find([&](const Ref<GalaxyFightTarget>& each) {
        return HoldsModel(each) && each->realBoatType == defenceUnit && !usedEnemeyTargets.Contains(each->GetNode());
    });
    if (!ship) return {};
    usedEnemeyTargets.Add(ship->GetNode());
    return ship->GetNode();
}

Ref<Node> SpecialAttackEffectByPart::getEnemeyObject(const std::string& defenceIndex,
                                                     const Ptr<Position>& defencePos) const {
    // A given index decides alone: if that fleet isn't found there is no target, and the position
    // isn't tried.
    if (!defenceIndex.empty()) {
        const Ref<RefreshGalaxyArmyManager> manager = armyFight->refreshGalaxyArmyManager();
        const Ref<GalaxyObjectArmy> fleet =
            manager ? manager->getArmyObjectByDex(defenceIndex) : Ref<GalaxyObjectArmy>();
        return fleet ? fleet->GetNode() : Ref<Node>();
    }
    const Ref<Node> object = RefreshGalaxyObjectManager::HasInstance()
                                 ? RefreshGalaxyObjectManager::GetInstance()->getGalaxyObjectByPos(defencePos)
                                 : Ref<Node>();
    // A fight area is no target of its own.
    return object && object->GetComponent<GalaxyObjectFightArea>() ? Ref<Node>() : object;
}

Ref<Node> SpecialAttackEffectByPart::getBullet() {
    if (!ObjectPool::HasInstance()) return {};
    const Ref<Node> bullet = ObjectPool::GetInstance()->getObject(fmt::format("Bullet_{}", kSpecialBullet));
    if (bullet) bullet->SetActive(true);
    return bullet;
}

void SpecialAttackEffectByPart::fire(const Ref<Node>& shooter, const Ref<Node>& aim) {
    const List<Ref<FirePoint>> muzzles = shooter->GetComponentsInChildren<FirePoint>(Search::All);
    // Leaving before getBullet means no bullet is taken from the pool without a muzzle to start
    // from, and the random pick below has at least one entry.
    if (muzzles.Empty()) return;
    const Ref<FirePoint>& muzzle = muzzles[Random::Range(0, muzzles.Count())];
    const Ref<Node> bullet = getBullet();
    if (!bullet) return;
    if (const Ref<BaseBullet> behaviour = bullet->GetComponent<BaseBullet>())
        behaviour->fire(muzzle->GetNode(), aim, 0);
}

// Sizes go by orgBoatType, while check picks ships by realBoatType, so the two may differ for one
// ship. Types outside 1 to 6 get the smallest size.
float ReoverByPart::getScale(const GalaxyFightTarget& ship) {
    switch (ship.orgBoatType()) {
    case 1: return 0.3f;
    case 2:
    case 3: return 0.5f;
    case 4:
    case 5: return 1;
    case 6: return 1.2f;
    default: return 0.2f;
    }
}

void ReoverByPart::check(const Ref<GalaxyObjectArmyFight>& fight, const SpeicalDefenceInfo& info) {
    if (!fight || info.defence_soildier_type.Empty()) return;
    // Loaded once for all ships, and a missing asset ends the call before any ship is touched.
    const Ptr<Template> glow = ABLoader::loadAsset<Template>("Jiaxue", "galaxy/bundle_galaxy_others_jiaxue");
    if (!glow) return;
    for (const Ref<GalaxyFightTarget>& ship : fight->fightTargets()) {
        if (!HoldsModel(ship) || !info.defence_soildier_type.Contains(ship->realBoatType)) continue;
        // Parented to the ship's first child and centred on it, the glow moves along with the
        // model.
        const Ref<Node> copy = glow->Instantiate(ship->GetNode()->Child(0));
        copy->SetLocalPosition({});
        // Every particle system in the copy gets the same scale: type 6 gives 1.2 * 0.7 = 0.84,
        // type 1 gives 0.3 * 0.7 = 0.21.
        for (const Ref<Particles>& particles : copy->GetComponentsInChildren<Particles>(Search::All))
            particles->SetScale(getScale(*ship) * kGlowShare);
        // Each copy removes itself after kGlowSeconds, so no list of glows is kept; a second call
        // within that time adds another glow to the same ship.
        copy->DestroyAfter(kGlowSeconds);
    }
}

} // namespace zen
