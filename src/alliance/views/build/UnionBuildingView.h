#pragma once

#include "engine/scene/Task.h"
#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Image;
class Label;
class SimpleVList;
class SpaceBuildingVO;
class TText;
class UnionIcon;
struct UnionSimpleInfo;

/// What there is to know about one alliance building on the map: the owner, its combat figures, hit points and
/// shield (hit points grown to now while it is at work), the galaxy's influence yield, the fleets that guard the
/// player's own alliance's buildings, and for event buildings their buffs and the countdown of their suppression.
class UnionBuildingView : public BaseCanvas {
public:
    static void Describe(Type<UnionBuildingView>& type);
    static constexpr char kTemplate[] = "ui/galaxy/UnionBuildingView";

    static Ref<UnionBuildingView> create();
    void initView(const Ptr<MapUnionBuildNode>& node);
    const Ptr<MapUnionBuildNode>& pMapUnionBuildNode() const { return m_pMapUnionBuildNode; }
    void SetpMapUnionBuildNode(const Ptr<MapUnionBuildNode>& node) { initView(node); }

    /// Whether it belongs to the player's alliance; never in an instance galaxy.
    bool isSelfUnion() const;
    void OnUnionIconClick();

    /// The share of hit points shown: grown to `now` while the building is at work.
    static float HitPointShare(const MapUnionBuildNode& node, int64_t now);

    const List<Ptr<UnionProtectArmy>>& ReinforceList() const { return m_ReinforceList; }
    const List<Ptr<UnionProtectArmy>>& MercenaryList() const { return m_MercenaryList; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void refreshView();
    void checkEventBuilding();
    void onOccupier(const Ptr<UnionSimpleInfo>& info);
    Task SuppressionCountdown();
    Task ServerFightCountdown();

    Ptr<MapUnionBuildNode> m_pMapUnionBuildNode;
    Ptr<SpaceBuildingVO> m_pSpaceBuildingVO;
    Ptr<MapSysInfo> m_pMapSysInfo;
    List<Ptr<UnionProtectArmy>> m_MercenaryList;
    List<Ptr<UnionProtectArmy>> m_ReinforceList;
    bool IsEventBuilding = false;
    TaskHandle m_EventTimer;
    TaskHandle m_FightTimer;
    Ref<UnionIcon> m_UnionIcon;
    Ref<Image> m_Head;
    Ref<Label> m_NameText;
    Ref<Label> m_DescText;
    Ref<TText> m_OwnerText;
    Ref<TText> m_LevelText;
    Ref<SimpleVList> m_StatList;
    Ref<Image> m_HPFill;
    Ref<Image> m_ShieldFill;
    Ref<Label> m_HPText;
    Ref<Label> m_ShieldText;
    Ref<Node> m_InfluenceTitle;
    Ref<Node> m_InfluencePanel;
    Ref<Label> m_InfluenceHere;
    Ref<Label> m_InfluenceDaily;
    Ref<Label> m_GuardCount;
    Ref<SimpleVList> m_ReinforceVList;
    Ref<Node> m_GuardsNote;
    Ref<Node> m_NoGuards;
    Ref<SimpleVList> m_MercenaryVList;
    Ref<SimpleVList> m_BuffList;
    Ref<Node> m_GuardsTab;
    Ref<Node> m_MercenaryTab;
    Ref<Node> m_BuffTab;
    bool m_Destroyed = false;
};

/// A fleet that guards a building: its captain, name and power.
class UnionProtectArmyRender : public ARender {
public:
    static void Describe(Type<UnionProtectArmyRender>& type);
    void RefreshView() override;

private:
    Ref<Label> m_Name;
    Ref<Label> m_Power;
    Ref<Image> m_Icon;
};

} // namespace zen
