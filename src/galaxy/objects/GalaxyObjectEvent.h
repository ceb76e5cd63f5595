#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Task.h"

namespace zen {

class GalaxyObjectArmy;
class GalaxyObjectBase;
class GalaxyObjectSource;
class GalaxyObjectStar;
struct ExploreInfo;
struct ArmyShowInfo;
struct CmdUpdatePveOnceBuild;
struct InstanceEventBuildingVO;
struct InstanceEventFleetVO;
struct InstanceEventResourceVO;
struct InstanceEventStarVO;
struct InstanceEventVO;
struct MapSouceNode;
struct MapUnionBuildNode;
struct PveBuild;

/// What kind of map object an instance event hangs on.
enum class GalaxyObjectKind : int { Monster = 1, Source = 2, Star = 3, Building = 4 };

/// Watches one map object of an instance galaxy for the conditions of the scripted events of its row, and hands each
/// met event to the instance event service after the event's delay. It draws nothing; the checker on the object adds
/// the right kind and hands it the row, and the overlay goes when its object is hidden.
class GalaxyObjectEvent : public Component {
public:
    /// The kind the checker gave; an overlay of another kind does nothing.
    int GalaxyObjectType = 0;
    Ptr<InstanceEventFleetVO> DataMonster;
    Ref<GalaxyObjectArmy> ObjectArmy;
    Ptr<InstanceEventResourceVO> DataSource;
    Ref<GalaxyObjectSource> ObjectSource;
    Ptr<InstanceEventStarVO> DataStar;
    Ref<GalaxyObjectStar> ObjectStar;
    Ptr<InstanceEventBuildingVO> DataBuilding;
    /// An alliance building object drawing a building of the instance.
    Ref<GalaxyObjectBase> ObjectUnionBuilding;
    bool IsAddEvent = false;

    /// Tests the rows now.
    virtual void OnConditionCheck() {}
    virtual void OnEventResult(const Ptr<InstanceEventVO>& vo, const Ref<Node>& obj, int ID);

protected:
    virtual GalaxyObjectKind Kind() const = 0;
    virtual void AddListeners() {}
    virtual void RemoveListeners() {}
    /// The value-change conditions are not decided on the map: they never hand a row on.
    static bool ValueChangeToTarget(int, int64_t, int64_t, int64_t, int64_t, int64_t) { return false; }
    bool Mine() const { return GalaxyObjectType == static_cast<int>(Kind()); }

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Begin();

    bool _removing = false;
};

/// The events of a star of the instance: on its planet's changes and on explorations of it.
class GalaxyObjectStarEvent : public GalaxyObjectEvent {
public:
    void OnConditionCheck() override;

    Ptr<InstanceEventStarVO> IEStarVO;

protected:
    GalaxyObjectKind Kind() const override { return GalaxyObjectKind::Star; }
    void AddListeners() override;
    void RemoveListeners() override;

private:
    bool Ready() const;
    void OnStarChange();
    void OnDetectChange(const Ptr<ExploreInfo>& explore);
};

/// The events of a resource node of the instance: on each map update it compares the node with the last test.
class GalaxyObjectSourceEvent : public GalaxyObjectEvent {
public:
    void OnConditionCheck() override;
    const Ptr<InstanceEventResourceVO>& instanceEventResourceVO() const { return m_instanceEventResourceVO; }

    /// The node as the previous test saw it, and as the current one does.
    Ptr<MapSouceNode> SNData;
    Ptr<MapSouceNode> CurrentSNData;

protected:
    GalaxyObjectKind Kind() const override { return GalaxyObjectKind::Source; }
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnMapChange();

    Ptr<InstanceEventResourceVO> m_instanceEventResourceVO;
};

/// The events of a scripted monster fleet: on its changes, its death and its disappearance.
class GalaxyObjectMonsterEvent : public GalaxyObjectEvent {
public:
    void OnConditionCheck() override;

    Ptr<InstanceEventFleetVO> instanceEventFleetVO;
    /// The fleet as the previous test saw it.
    Ptr<ArmyShowInfo> ASData;
    bool isShowCondition9 = false;

    /// Further apart than this, a fleet's target has moved.
    static constexpr float kTargetMoved = 50;

protected:
    GalaxyObjectKind Kind() const override { return GalaxyObjectKind::Monster; }
    void AddListeners() override;
    void RemoveListeners() override;

private:
    bool Ready() const;
    bool Chases(const ArmyShowInfo& current, const InstanceEventVO& vo, bool& outFired, bool& gatherFired) const;
    void OnArmyChange(const List<std::string>& changed);
    void OnDead(const std::string& index);
    void OnDisappear(const std::string& index);
    bool IsThisFleet(const std::string& index);
};

/// The events of a building of the instance: its capture, its loss and its change of holder.
class GalaxyObjectBuildingEvent : public GalaxyObjectEvent {
public:
    void OnConditionCheck() override;

    Ptr<InstanceEventBuildingVO> IDBuildingVO;
    Ptr<MapUnionBuildNode> BuildNode;
    Ptr<PveBuild> pveBuild;

protected:
    GalaxyObjectKind Kind() const override { return GalaxyObjectKind::Building; }
    void AddListeners() override;
    void RemoveListeners() override;

private:
    Ptr<MapUnionBuildNode> CurrentNode() const;
    bool Captured(int64_t side) const;
    void OnBuildingChange(const Ptr<CmdUpdatePveOnceBuild>& update);
};

/// On every map object template: a second after the object shows in an instance galaxy, attaches the overlay of its
/// kind when the instance has events for it.
class GalaxyObjectEventChecker : public Component {
public:
    static void Describe(Type<GalaxyObjectEventChecker>& type);

    int GalaxyObjectType = 0;

private:
    void OnEnable() override;
    Task Check();
    template <class Overlay>
    Ref<Overlay> Attach();
};

} // namespace zen
