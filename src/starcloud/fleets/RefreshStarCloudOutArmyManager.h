#pragma once

#include "engine/scene/Component.h"

namespace zen {

struct ArmyInfo;
struct DBRadarInfo;

/// Draws the player's fleets out of the station, and the hostile fleets that the radar sees coming, wherever their
/// hop lies within the shown server. Any change of fleets, radar reports or the star cloud rebuilds them all, a
/// moment later, once for a burst of changes.
class RefreshStarCloudOutArmyManager : public Component {
public:
    static void Describe(Type<RefreshStarCloudOutArmyManager>& type);

    static constexpr char kPoolName[] = "StarCloudObjectArmy";

    const List<Ref<Node>>& armyObjects() { return Objects(); }
    /// A radar report as a fleet: its show info, route and route ends.
    static Ptr<ArmyInfo> FleetOf(const DBRadarInfo& report);

protected:
    /// Whether the fleet's hop is drawn here.
    virtual bool ShowsFleet(const ArmyInfo& fleet) const;
    virtual bool ShowsReport(const DBRadarInfo& report) const;
    /// A fleet object under this manager, or nothing.
    virtual Ref<Node> MakeFleet(const Ptr<ArmyInfo>& fleet);
    virtual void DropFleet(const Ref<Node>& object);
    virtual List<Ref<Node>>& Objects() { return _armyObjectList; }

private:
    void OnStart() override;
    void OnDestroy() override;

    void onChange();
    void updateArmys();

    List<Ref<Node>> _armyObjectList;
};

/// Draws the player's collecting fleets whose hop lies within the shown server. After the first build a change
/// touches only the fleet it names; a burst of changes applies each of them.
class RefreshStarCloudSourceArmyManager : public Component {
public:
    static void Describe(Type<RefreshStarCloudSourceArmyManager>& type);

    const List<Ref<Node>>& armyObjects() { return Objects(); }

protected:
    virtual bool ShowsFleet(const ArmyInfo& fleet) const;
    virtual Ref<Node> MakeFleet(const Ptr<ArmyInfo>& fleet);
    virtual void DropFleet(const Ref<Node>& object);
    virtual List<Ref<Node>>& Objects() { return _armyObjectList; }

private:
    void OnStart() override;
    void OnDestroy() override;

    void onEvent(const Ptr<ArmyInfo>& fleet);
    void onArmayInfoChange();
    void ApplyChange(const Ptr<ArmyInfo>& changed, const List<Ptr<ArmyInfo>>& collected);

    List<Ref<Node>> _armyObjectList;
    /// Whether the first build was made; after it only the fleets that changes name are touched.
    bool m_Built = false;
    /// The fleets named by changes since the last update, in order.
    List<Ptr<ArmyInfo>> m_Changed;
};

/// Takes a fleet object from the pool for a fleet and hangs it under `parent`.
Ref<Node> MakeStarCloudFleet(const Ref<Node>& parent, const Ptr<ArmyInfo>& fleet);

} // namespace zen
