#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "protocol/Records.h"

namespace zen {

class GalaxyFightTarget;
class GalaxyObjectArmy;
class GalaxyObjectArmyCircle;
struct BoatModeVO;

/// The ships of a fleet on the 3D map and what it shows of its fights. Each new record of the fleet comes here
/// first: it rebuilds the ship models when the squad changed, lays the formation out once, and tints the trails.
class GalaxyObjectArmyFight : public Component {
public:
    static void Describe(Type<GalaxyObjectArmyFight>& type);

    /// Squad places: three a ship class, six classes.
    static constexpr int kPlaces = 18;
    static constexpr int kPlacesPerClass = 3;

    virtual void onArmyChange(const ArmyShowInfo& info);
    virtual void refreshSquad(const ArmyShowInfo& info);
    /// The squad of the fleet's own record, in place order.
    List<Ptr<BoatModeVO>> currentBoats() const;
    /// The squad of a record, in place order.
    static List<Ptr<BoatModeVO>> BoatsOf(const ArmyShowInfo& info);
    /// Fills one place's unit id and model number from the four variant bytes at `index`; gives the model number.
    static int getBoatTypeByIndex(int index, const List<uint8_t>& armyModel, int boatClass, BoatModeVO& vo);
    void addBoatToFightTarget(int model, int unit, const Ref<GalaxyFightTarget>& slot);
    static void recycleOldBoats(const Ref<GalaxyFightTarget>& slot);
    void ReFormation();
    void refreshTail();
    void refreshNeedShowMineContainer(const ArmyShowInfo& info);
    /// The status of the last record seen.
    int lastStatus() const { return _lastStatus; }

    Ref<Node> squardTrans() const;
    Ref<Node> posDelegate() const;

    Ref<GalaxyObjectArmyCircle> circle;
    Color trailColor{1, 1, 1, 1};

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    Ref<GalaxyObjectArmy> Army() const;
    List<Ref<GalaxyFightTarget>> Slots() const;

    int _lastArmyShow = -1;
    List<uint8_t> _lastArmyMode;
    bool m_bHasReFormation = false;
    int _lastStatus = 0;
};

} // namespace zen
