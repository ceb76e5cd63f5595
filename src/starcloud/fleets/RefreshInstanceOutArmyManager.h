#pragma once

#include "starcloud/fleets/RefreshStarCloudOutArmyManager.h"

namespace zen {

class InstanceGalaxyView;
class Template;

/// Whether a hop runs between two galaxies of the shown server's instance zones that the star map has open.
bool IsInstanceGalaxy(const ArmyShowInfo& hop, const Ref<InstanceGalaxyView>& view);

/// The star map's own fleets and the radar's hostile fleets, as the star cloud's manager draws them, for hops between
/// the open galaxies of the instance. It sits on the star map, or a node of it, and makes its markers from its own
/// template.
class RefreshInstanceOutArmyManager : public RefreshStarCloudOutArmyManager {
public:
    static void Describe(Type<RefreshInstanceOutArmyManager>& type);

private:
    bool ShowsFleet(const ArmyInfo& fleet) const override;
    bool ShowsReport(const DBRadarInfo& report) const override;
    Ref<Node> MakeFleet(const Ptr<ArmyInfo>& fleet) override;
    void DropFleet(const Ref<Node>& object) override;
    List<Ref<Node>>& Objects() override { return armyObjectList; }

    Ptr<Template> galaxyObjectArmy;
    List<Ref<Node>> armyObjectList;
};

/// The collecting fleets on the star map; a fleet that has gone loses its marker.
class RefreshInstanceSourceArmyManager : public RefreshStarCloudSourceArmyManager {
public:
    static void Describe(Type<RefreshInstanceSourceArmyManager>& type);

private:
    bool ShowsFleet(const ArmyInfo& fleet) const override;
    Ref<Node> MakeFleet(const Ptr<ArmyInfo>& fleet) override;
    void DropFleet(const Ref<Node>& object) override;
    List<Ref<Node>>& Objects() override { return armyObjectList; }

    Ptr<Template> galaxyObjectArmy;
    List<Ref<Node>> armyObjectList;
};

} // namespace zen
