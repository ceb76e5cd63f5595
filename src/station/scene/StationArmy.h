#pragma once

#include "core/TEvent.h"
#include "engine/scene/Component.h"
#include "protocol/Records.h"

namespace zen {

class GalaxyFightTarget;

/// A fleet of the player's that lies at home, parked at a berth of the station with its ships in formation.
/// Writing its fleet rebuilds the ships shortly after; writes close together give one rebuild.
class StationArmy : public Component {
public:
    /// The bits of a fleet's `army_show` come in six groups of three, for ship types 1 to 6, a bit a ship.
    static List<int> BoatsOf(int armyShow);
    /// The size of a formation whose largest ship is of that type.
    static float FormationScale(int largestType);
    static int GetBoatTypeByIndex(int nIndex) { return nIndex + 1; }

    const Ptr<zen::ArmyInfo>& ArmyInfo() const { return m_pArmyInfo; }
    void SetArmyInfo(const Ptr<zen::ArmyInfo>& pArmyInfo);
    Ptr<zen::ArmyShowInfo> ArmyShowInfo() const { return m_pArmyInfo ? m_pArmyInfo->show_info : nullptr; }
    List<int> m_pCurrentBoats() const;

private:
    static constexpr float kRebuildDelay = 0.085f;

    void OnCreate() override;
    void OnChanged();
    void RefreshSquad();
    void ReFormation();

    Ptr<zen::ArmyInfo> m_pArmyInfo;
    Ref<Node> m_pPosDelegateTransform;
    List<Ref<GalaxyFightTarget>> m_pGalaxyFightTargetArray;
};

/// Parks the player's fleets that are at home at the station's berths, and shows the traffic routes of the
/// station's level. While a ring is in focus it is off, and it catches up when it comes back.
class StationArmyManager : public Component {
public:
    static void Describe(Type<StationArmyManager>& type);

    /// The fleets that may be parked, by instance id: all but those of a single stack of civil ships.
    static List<Ptr<zen::ArmyInfo>> ParkedFleets();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { m_Enabled = false; }
    void OnFleetChange() { Refresh(); }
    void OnCoreChange(const Ptr<BuildingBaseInfo>& record);
    /// The fleets are seen in the overview only.
    void OnFocusComplete();
    void Refresh();

    List<Ref<Node>> m_ArmyArrary;
    List<Ref<Node>> m_PathArrary;
    bool m_Enabled = false;
    int m_ShownLevel = 0;
};

} // namespace zen
