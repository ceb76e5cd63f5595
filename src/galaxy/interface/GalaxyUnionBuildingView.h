#pragma once

#include "engine/scene/Task.h"
#include "galaxy/interface/GalaxyViewBase.h"

namespace zen {

class Button;
class SpaceBuildingVO;
class TEvent;
class TText;
struct UnionSimpleInfo;

/// The menu of an alliance building, or of the centre of an event map: who holds it, and the orders that the
/// player's relation to the owner, the building's state and the player's rank allow: attack, group attack, spy and
/// help defence; build, upgrade, repair and remove for the own alliance; view, bookmark, zoom, and reinforce in an
/// instance galaxy. During a server fight it counts down the owner's truce.
class GalaxyUnionBuildingView : public GalaxyViewBase<GalaxyUnionBuildingView> {
public:
    static constexpr char kName[] = "GalaxyUnionBuildingView";
    static void Describe(Type<GalaxyUnionBuildingView>& type);

    /// The alliance rank that may begin an upgrade or a repair.
    static constexpr int InitiatorRank = 3;

    /// Opens the menu, or re-targets the open one.
    static Ref<GalaxyUnionBuildingView> Create(const Ptr<MapUnionBuildNode>& node, const Vec3& clickPosition);
    static Ref<GalaxyUnionBuildingView> Create(const Ptr<MapCenterNode>& node, const Vec3& clickPosition);

    std::string_view KindWord() const override { return "UnionBuilding"; }

    void InitView(const Ptr<MapUnionBuildNode>& node);
    void InitView(const Ptr<MapCenterNode>& node);
    /// Whether upgrade is offered for the building shown.
    bool UnionBuildCanUp() const;
    bool isPVPBuilding() const { return m_isPVPBuilding; }
    const Ptr<MapUnionBuildNode>& BuildNode() const { return m_pMapUnionBuildNode; }

    void OnAttackBtnClick(bool bIsGroupAttack);
    void OnSpyBtnClick();
    void OnHelpDefenseBtnClick();
    void OnBuildBtnClick();
    void OnUpgradBtnClick();
    void OnRepairBtnClick();
    void RemoveBtnClickEvent();
    void OnViewBtnClick();
    void OnPosBtnClick();
    void OnZoomBtnClick();
    void OnReinforceBtnClick();

protected:
    void OnCreate() override;
    void OnRefreshView() override;
    void OnDestroy() override;

private:
    struct Offer;

    Ptr<SpaceBuildingVO> Row();
    void checkButtonActive();
    void OnGetCenterData(const Ptr<CenterData>& data);
    void getunionSimpleinfo(const Ptr<UnionSimpleInfo>& info);
    void ShowCosts();
    Offer ChooseButtons(Color& ring) const;
    void Apply(const Offer& offer);
    void StartTimer();
    void StopTimer();
    Task AvoidWarTimer();

    void ComfirmToAttack(bool bIsGroupAttack);
    void AttackCentre();
    void QuickDispatchEvnt(int type);
    void QuickDispatch(const Ptr<ArmyInfo>& fleet, const List<int>& route, int type);
    void ComfirmToSpy();
    void comfirmToReinforce();
    void HelpCentre();
    void UpGradArmyAction();
    void RemoveBuilding();
    /// Sends the nearest free engineering ships to the building with that order; false when there are none.
    bool SendEngineers(int type, int param);

    Ref<Button> m_pAttackButton;
    Ref<Button> m_pGroupAttackButton;
    Ref<Button> m_pBuildButton;
    Ref<Button> m_pUpgradeButton;
    Ref<Button> m_pRepairButton;
    Ref<Button> m_pSpyButton;
    Ref<Button> m_pHelpDefenseButton;
    Ref<Button> m_pReinforceButton;
    Ref<Button> m_pViewButton;
    Ref<Button> m_pPosButton;
    Ref<Button> m_pRemoveBtn;
    Ref<TText> NameText;
    Ref<TText> PowerText;
    Ref<Node> titlePanel;
    Ref<TText> avoidTimeLb;
    List<Ref<Node>> posList;
    std::string SpyCost;
    Ptr<MapUnionBuildNode> m_pMapUnionBuildNode;
    Ptr<MapCenterNode> m_pMapCenterNode;
    bool m_isPVPBuilding = false;
    Ptr<SpaceBuildingVO> m_pSpaceBuildingVO;
    Ptr<CenterData> m_pCenterData;
    bool isShowSameStarBtn = false;
    List<int> QuickPath;
    TaskHandle timer;
    bool _destroyed = false;
};

} // namespace zen
