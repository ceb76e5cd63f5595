#pragma once

#include "engine/scene/Component.h"
#include "protocol/Records.h"

namespace zen {

class GalaxyMapInfoVO;
class RefreshGalaxyArmyManager;
class RefreshGalaxyObjectManager;
class Slider;
struct WeaponEffectVO;

/// The fight of a station or building on the map: while its record says it fights, it fires its weapons' volleys at
/// the fleet it fights; its bars follow its hit points, and the fight notices that name it update the map.
class GalaxyObjectBuildingFight : public Component {
public:
    static constexpr int kFighting = 4;
    /// Weapons from this id on share the last bullet.
    static constexpr int kLastBullet = 48;

    /// The building's record changed: its bars, and its fire starts or stops with its fight.
    virtual void onBuildingChange();
    List<Ptr<WeaponEffectVO>> getWeapons() const;
    Ref<Node> getEnemeyObject() const;
    Ptr<MapFightAreaNode> fightNode() const;
    static std::string bulletName(int weaponId);

    void handleMyResult(const FightResult& notice);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Ptr<GalaxyMapInfoVO> galaxyObjectVO() const;
    void stopListening();
    void onFightResultChange(const Ptr<FightResult>& notice);
    void refreshLife(const GalaxyMapInfoVO& cell);
    void stopAll();
    Ref<Node> getBullet(int weaponId) const;
    static Ref<Node> getRandomTargetTans(const Ref<Node>& object);
    Task showAttack();
    Task checkWeapon();
    Task fire(Ptr<WeaponEffectVO> weapon);
    Task subFire(Ref<Node> building, Ptr<WeaponEffectVO> weapon, Ref<Node> enemy);
    Ref<RefreshGalaxyArmyManager> armyManager() const;

    Ref<Node> m_pView;
    Ref<Slider> m_pMSlider;
    Ref<Slider> m_pNSlider;
    int _lastStatus = -1;
    mutable Ref<RefreshGalaxyArmyManager> _refreshGalaxyArmyManager;
    List<TaskHandle> _tasks;
    /// Of the fight notices' listeners, while enabled or while its object rests out of view.
    int64_t m_FightTicket = 0;
};

/// The same fight on the flat map: the notices still update the map there, but nothing is drawn or fired.
class GalaxyObjectBuildingFightMini : public GalaxyObjectBuildingFight {
public:
    void onBuildingChange() override {}

protected:
    void OnCreate() override {}
};

} // namespace zen
