#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Task.h"
#include "protocol/Records.h"

namespace zen {

class Label;
class Template;

/// A mark at the rim of the shown galaxy, towards one neighbouring galaxy, for the fleets that are crossing
/// hyperspace from there. Touching it lists those fleets. It also draws the route of each of the player's own fleets
/// that will come in through that neighbour.
class GalaxyObjectArmyInHyper : public Component {
public:
    static void Describe(Type<GalaxyObjectArmyInHyper>& type);

    /// 15 an own fleet in an alliance, 10 an own fleet, 5 a fleet of the player's alliance, 0 any other.
    static int Score(const ArmyShowInfo& info);

    const List<Ptr<ArmyShowInfo>>& data() const { return armys; }
    /// Also puts the mark at `pos` + `offset`.
    void Setdata(const List<Ptr<ArmyShowInfo>>& value);
    void updateMyMovingPath();
    void OnBtnClick();
    static Vec3 getLineEndPos(const ArmyShowInfo& info, const Vec3& endPos);
    void removeAllMovingPaths();
    /// The held fleets, best first, as the list of the mark shows them.
    List<Ptr<ArmyShowInfo>> SortedFleets() const;

    int starNodeIndex = 0;
    Vec3 pos{};
    Vec3 offset{130, 0, 0};
    Vec3 movingPathOffset{0, 0.8f, 0.2f};
    Ptr<Template> movingPathPrefab;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnOutArmyChange() { updateMyMovingPath(); }

    List<Ptr<ArmyShowInfo>> armys;
    List<Ref<Node>> movingPathList;
    Ref<Label> m_CountText;
    bool _listening = false;
};

/// Keeps one hyperspace mark for each named neighbour of the shown galaxy, and tells each which fleets come from its
/// neighbour. Several changes in one frame cost one refresh.
class RefreshGalaxyArmyForHyperManager : public Component {
public:
    /// From one galaxy to another of the same server.
    static bool isInHyper(const ArmyShowInfo& info);

    Ref<GalaxyObjectArmyInHyper> getArmyInHyper(int s) const;
    List<Ptr<ArmyShowInfo>> armysInHyper() const;
    const List<Ref<GalaxyObjectArmyInHyper>>& armyObjectsInHypers() const { return _armyObjectsInHypers; }
    void refreshView();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    Task Begin();
    void createArmyInHyper();
    void Invalidate() { _invalidate = true; }

    List<Ref<GalaxyObjectArmyInHyper>> _armyObjectsInHypers;
    bool _invalidate = false;
    bool _listening = false;
};

} // namespace zen
