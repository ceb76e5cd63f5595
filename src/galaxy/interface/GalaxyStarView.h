#pragma once

#include "galaxy/interface/GalaxyViewBase.h"

namespace zen {

class Button;
class NodeProxy;
class TText;
struct GalaxyVO;
struct StarVO;

/// The menu of a sun or planet: fight or recall the fleet that is there, build an alliance building on a sun,
/// explore a planet, look at the owner or the sun, use the core's storm on the galaxy, bookmark the star.
class GalaxyStarView : public GalaxyViewBase<GalaxyStarView> {
public:
    static constexpr char kName[] = "GalaxyStarView";
    static void Describe(Type<GalaxyStarView>& type);

    /// Opens the menu, or re-targets the open one; the click point is the star object's place in the scene.
    static Ref<GalaxyStarView> Create(const Ptr<StarVO>& pStarVO, const Ptr<GalaxyVO>& pGalaxyVO,
                                      const Vec3& pClickPosition);

    std::string_view KindWord() const override { return "Star"; }
    const Ptr<zen::ArmyShowInfo>& ArmyShowInfo() const { return m_pArmyShowInfo; }
    /// Explorations left: one in an instance galaxy.
    int64_t DetectCount();
    /// The star may be explored now as a lesson shows it: it has no exploration, or one that is open again, and
    /// explorations are left.
    bool thisStarCanDetectForTuto();

    void OnAttackBtnClick(bool bIsGroupAttack);
    void OnBackBtnClick();
    void OnBuildBtnClick();
    void OnDetectBtnClick();
    void OnViewBtnClick();
    void OnViewBuildingBtnClick();
    void OnSaFenBtnClick();
    void OnPosBtnClick();
    void OnZoomBtnClick();

protected:
    void OnCreate() override;
    void OnRefreshView() override;

private:
    bool IsSun() const;
    void checkButtonActive();
    /// `counted`: the count of explorations has changed, rather than the view being drawn.
    void OnDetectChange(bool counted);
    void ShowSaFen(const Ptr<MapSysInfo>& influence);
    void ComfirmToAttack(bool bIsGroupAttack);
    /// Where the menu was opened, in the shown galaxy.
    Ptr<Position> ClickedPlace() const;
    /// Attack for a player's fleet, hunt for a monster.
    int AttackOrder() const;
    void OnCallArmyBack();
    /// The fleet whose order is about this star: the last one in the galaxy's list.
    Ptr<zen::ArmyShowInfo> FleetAtStar() const;

    Ref<Button> m_pAttackButton;
    Ref<Button> m_pGroupAttackButton;
    Ref<Button> m_pBackButton;
    Ref<Button> m_pBuildButton;
    Ref<Button> m_pDetectButton;
    Ref<Button> m_pViewButton;
    Ref<Button> m_pViewBuildingButton;
    Ref<Button> m_pSaFenButton;
    Ref<Button> m_pPosButton;
    Ref<TText> NameText;
    Ref<TText> PowerText;
    Ref<Node> m_pTypePanel;
    Ref<TText> m_pTypeText;
    Ref<TText> m_pDetectNumPanel;
    List<Ref<Node>> posList;
    Ptr<StarVO> m_pStarVO;
    Ptr<GalaxyVO> m_pGalaxyVO;
    Ptr<Position> m_pPosition;
    Vec3 m_pClickPosition{};
    Ptr<zen::ArmyShowInfo> m_pArmyShowInfo;
    Ptr<NodeProxy> nodp;
    int m_nOwnUnionID = 0;
    bool isShowSameStarBtn = false;
};

} // namespace zen
