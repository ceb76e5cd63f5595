#pragma once

#include "galaxy/interface/GalaxyViewBase.h"

namespace zen {

class Button;
class TText;
struct UnionSimpleInfo;

/// The menu of a fleet on the galaxy map: attack or group attack someone else's fleet, recall one's own, look at the
/// owner or the pirate, bookmark the place. It shows the fleet's name and strength, rings it in the colour of its
/// relation to the player, and brings the camera to it.
class GalaxyArmyView : public GalaxyViewBase<GalaxyArmyView> {
public:
    static constexpr char kName[] = "GalaxyArmyView";
    static void Describe(Type<GalaxyArmyView>& type);

    /// Opens the menu, or re-targets the open one. `bUseStarOffset` holds from the menu's first opening on.
    static Ref<GalaxyArmyView> Create(const Ptr<ArmyShowInfo>& pArmyShowInfo, const Vec3& pClickPosition,
                                      bool bUseStarOffset);

    std::string_view KindWord() const override { return "Army"; }
    const Ptr<ArmyShowInfo>& ArmyShowInfo() const { return m_pArmyShowInfo; }

    void OnAttackBtnClick(bool bIsGroupAttack);
    void OnBackBtnClick();
    void OnViewBtnClick();
    void OnPosBtnClick();
    void OnZoomBtnClick();
    /// Forms a first fleet from the dock's ships of the first design, as large as a new captain may lead.
    void AutoFormation();

protected:
    void OnRefreshView() override;

private:
    bool IsPirate() const { return m_pArmyShowInfo->ani_param > 0; }
    int AttackType() const;
    void checkButtonActive();
    void getunionsimpleinfoSuccess(const Ptr<UnionSimpleInfo>& info);
    void OnPassRevengePirates(bool bIsGroupAttack);
    void ComfirmToAttack(bool bIsGroupAttack);
    void AttackOnPvPMap();
    void QuickDispatchEvnt(const Value& param);
    void QuickDispatch(const Ptr<ArmyInfo>& fleet, const List<int>& route, int type);
    void comfirmToReqBack();
    void MoveCamera();
    /// The tapped point as a place of the galaxy on show.
    Ptr<Position> ClickedPlace() const;

    Ref<Button> m_pAttackButton;
    Ref<Button> m_pGroupAttackButton;
    Ref<Button> m_pBackButton;
    Ref<Button> m_pViewButton;
    Ref<Button> m_pPosButton;
    Ref<TText> NameText;
    Ref<TText> PowerText;
    List<Ref<Node>> posList;
    Ptr<zen::ArmyShowInfo> m_pArmyShowInfo;
    Vec3 m_pClickPosition{};
    bool m_pUseStarOffset = false;
    bool isShowSameStarBtn = false;
    List<int> QuickPath;
};

} // namespace zen
