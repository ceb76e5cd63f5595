#pragma once

#include "core/TEvent.h"
#include "engine/math/Color.h"
#include "engine/render/Lookout.h"
#include "engine/scene/Component.h"
#include "engine/scene/Task.h"
#include "protocol/Records.h"

#include <optional>
#include <vector>

namespace zen {

class Camera;
class GalaxyFightTarget;
class GalaxyMapInfoVO;
class GalaxyObjectArmy;
class GalaxyObjectArmyCircle;
class RefreshGalaxyArmyManager;
class RefreshGalaxyObjectManager;
struct BoatModeVO;
struct WeaponEffectVO;

/// The ships of a fleet on the 3D map and what it shows of its fights. Each new record of the fleet comes here
/// first: it rebuilds the ship models when the squad changed, lays the formation out once, and tints the trails.
/// A fight notice reaches the fleets that it names, each of which picks out its own part: it stores its new record,
/// blows up the ships it lost, and while it fights its ships fire volleys at the enemy, within the map's bullet
/// budget and only in the near view. What it shows between two notices is made up; it decides nothing, and so a fight
/// the camera cannot see shows nothing: its ships hold still and hold their fire, and a notice's losses are taken from
/// it without a wreck, a shot or a glow to show them.
class GalaxyObjectArmyFight : public Component {
public:
    static void Describe(Type<GalaxyObjectArmyFight>& type);

    /// Squad places: three a ship class, six classes.
    static constexpr int kPlaces = 18;
    static constexpr int kPlacesPerClass = 3;

    static constexpr int kFighting = 4;

    virtual void onArmyChange(const ArmyShowInfo& info);
    virtual void handleMyResult(const FightResult& result);
    virtual Task showAttack();
    virtual void showExplode(const FightArmyResult& result);
    virtual void refreshLife(const ArmyShowInfo& info);
    virtual void refreshSquad(const ArmyShowInfo& info);
    virtual void RecoverShield(const Ptr<ArmyShowInfo>& info);

    void onFightResultChange(const Ptr<FightResult>& result);
    /// The fleet was given a record, maybe of another index: the notices that name that index are heard.
    void onRecordChange();
    void onFightNodeChange() {}
    /// The weapons of a ship, of this fleet or of its enemy, as this fleet's fight area lists them.
    List<Ptr<WeaponEffectVO>> getWeapons(const Ref<GalaxyFightTarget>& ship) const;
    Ptr<MapFightAreaNode> fightNode() const;
    /// The fleet or building this fleet fights.
    Ref<Node> getEnemeyObject() const;
    Ref<Node> getRandomTargetTans(const Ref<GalaxyFightTarget>& me, const Ref<Node>& obj, bool needHaveWeapon) const;
    Ref<Node> getAttackingMeEnemeyObject() const;
    static int nowBulletNum();
    static float cdScale();
    static Ref<Node> getBullet(int weaponID);
    Ptr<FightArmyResult> getMyResult(const FightResult& result) const;
    void updateShowInfo(const FightArmyResult& result);
    Ref<Node> getBoatByType(int model) const;
    void makeFakeBoat(const Ref<Node>& ship, int model);
    const List<Ref<GalaxyFightTarget>>& fightTargets() const { return m_pGalaxyFightTargetArray; }
    Ref<GalaxyObjectArmy> army() const { return Army(); }
    Ref<RefreshGalaxyArmyManager> refreshGalaxyArmyManager() const;
    static Ref<RefreshGalaxyObjectManager> refreshGalaxyObjectManager();

    /// The squad of the fleet's own record, in place order.
    List<Ptr<BoatModeVO>> currentBoats() const;
    /// The squad of a record, in place order.
    static List<Ptr<BoatModeVO>> BoatsOf(const ArmyShowInfo& info);
    /// Fills one place's unit id and model number from the four variant bytes at `index`; gives the model number, or
    /// -1 when the unit has no row.
    static int getBoatTypeByIndex(int index, const List<uint8_t>& armyModel, int boatClass, BoatModeVO& vo);
    void addBoatToFightTarget(int model, int unit, const Ref<GalaxyFightTarget>& slot);
    static void recycleOldBoats(const Ref<GalaxyFightTarget>& slot);
    void ReFormation();
    void refreshTail();
    void refreshNeedShowMineContainer(const ArmyShowInfo& info);
    /// The status of the last record seen.
    int lastStatus() const { return _lastStatus; }
    /// While it fights, whether the camera may see the fight in the near view, where ships are shown at all.
    bool inSight() const { return m_InSight; }
    /// Looks, while the fleet fights, whether the camera may see any of its ships wherever they have flown, each
    /// reaching `shipSize` from its place, and holds the fight while none may be or the view is far. Gives whether the
    /// camera may see them, near or far.
    bool LookAround(const Ref<Camera>& camera, float shipSize);

    Ref<Node> squardTrans() const;
    Ref<Node> posDelegate() const;

    /// Steps the fleet's circling ships once a frame, in one routine for all of them, while any circles.
    void KeepCircling();
    /// A ship of the fleet starts or stops circling: the routine steps those that do in the order of their slots.
    void JoinCircling(GalaxyFightTarget& ship);
    void LeaveCircling(GalaxyFightTarget& ship);

    Ref<GalaxyObjectArmyCircle> circle;
    Color trailColor{1, 1, 1, 1};
    /// The colour that the trails below were last painted, and how many trails had been made by then.
    std::optional<Color> m_PaintedTrails;
    uint64_t m_TrailsMadeThen = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<GalaxyObjectArmy> Army() const;
    List<Ref<GalaxyFightTarget>> Slots() const;
    void SetInSight(bool seen);
    /// The guns of every ship, and their aim; `resumed` for a fight that comes back into sight.
    void openFire(bool resumed);
    void ceaseFire();
    Task checkWeapon(Ref<GalaxyFightTarget> slot, bool resumed);
    Task updateTarget(Ref<GalaxyFightTarget> me);
    Task fire(Ref<Node> ship, int weaponOrder, Ptr<WeaponEffectVO> weapon, bool resumed);
    Task subFire(Ref<Node> ship, Ptr<WeaponEffectVO> weapon, Ref<Node> enemeyObj);
    Task circleShips();
    /// One of the fleet's ships shown now, at random, as a walk of its active nodes would pick it; nothing when the
    /// slots no longer tell which those are.
    std::optional<Ref<Node>> PickShip() const;
    static bool Near();

    List<Ref<GalaxyFightTarget>> m_pGalaxyFightTargetArray;
    /// The guns' and the aiming's tasks.
    List<TaskHandle> cors;
    TaskHandle m_Circling;
    /// The ships that circle, each with its slot, in the order of the slots. A ship leaves before it is disabled or
    /// destroyed, so they are held without a handle.
    struct Circler {
        int slot;
        GalaxyFightTarget* ship;
    };
    std::vector<Circler> m_Circlers;
    Lookout m_Sight;
    bool m_InSight = true;
    /// Out of sight, every ship holds still already, so none need be told again.
    bool m_AllHeld = false;
    /// The fight was found on the map: its guns fire while it is in sight.
    bool m_Armed = false;
    mutable Ref<RefreshGalaxyArmyManager> _refreshGalaxyArmyManager;
    mutable Ref<GalaxyObjectArmy> m_Army;
    /// The squad found last; the fleet's child of that name as long as it is still the fleet's child.
    mutable Ref<Node> m_Squad;
    /// Of the fight notices' listeners, while enabled.
    int64_t m_FightTicket = 0;
    /// The ticket whose fleet index the map was last told, and that index.
    int64_t m_ToldTicket = 0;
    std::optional<std::string> m_ToldIndex;
    /// The map cell that held this fleet's fight when it was last looked for, and its key.
    mutable Ptr<GalaxyMapInfoVO> m_FightCell;
    mutable std::string m_FightCellKey;
    /// The map's revision of its cells when that cell was last found under its key.
    mutable uint64_t m_FightCellRevision = 0;
    /// The foe last found for the fleet's record, and the manager's revision then.
    mutable Ref<GalaxyObjectArmy> m_Enemy;
    mutable uint64_t m_EnemyRevision = 0;

    int _lastArmyShow = -1;
    List<uint8_t> _lastArmyMode;
    bool m_bHasReFormation = false;
    int _lastStatus = -1;
};

/// The fleet of the flat map reads the notices the same way, and shows nothing of them.
class GalaxyObjectArmyFightMini : public GalaxyObjectArmyFight {
public:
    void onArmyChange(const ArmyShowInfo&) override {}
    void showExplode(const FightArmyResult&) override {}
    void RecoverShield(const Ptr<ArmyShowInfo>&) override {}
};

} // namespace zen
