#pragma once

#include "galaxy/interface/GalaxyViewBase.h"

namespace zen {

class Button;
class TText;
struct UnionSimpleInfo;

/// The menu of another player's station on the galaxy map: attack, group attack or spy on a station that may be
/// fought, reinforce an ally's, look at the owner, bookmark the place. The player's own offers the way inside.
class GalaxyCityView : public GalaxyViewBase<GalaxyCityView> {
public:
    static constexpr char kName[] = "GalaxyCityView";
    static void Describe(Type<GalaxyCityView>& type);

    /// Opens the menu, or re-targets the open one.
    static Ref<GalaxyCityView> Create(const Ptr<MapCityNode>& pMapCityNode, const Vec3& pClickPosition);

    std::string_view KindWord() const override { return "City"; }

    void OnAttackBtnClick(bool bIsGroupAttack);
    void OnSpyBtnClick();
    void OnReinforceBtnClick();
    void OnResourceHelpBtnClick();
    void OnEnterStationBtnClick();
    void OnViewBtnClick();
    void OnPosBtnClick();
    void OnZoomBtnClick();

protected:
    void OnCreate() override;
    void OnRefreshView() override;

private:
    bool IsShielded() const;
    void checkButtonActive();
    void GCVgetunionsimpleinfoSuccess(const Ptr<UnionSimpleInfo>& info);
    /// The question of attacking from a protected zone, when it applies, before the attack.
    void ComfirmToAttackPre(bool bIsGroupAttack);
    void ComfirmToAttack(bool bIsGroupAttack);
    void ComfirmToSpy();
    void comfirmToReinforce();

    Ref<Button> m_pAttackButton;
    Ref<Button> m_pGroupAttackButton;
    Ref<Button> m_pEnterStationButton;
    Ref<Button> m_pReinforceButton;
    Ref<Button> m_pResourceHelpButton;
    Ref<Button> m_pSpyButton;
    Ref<Button> m_pViewButton;
    Ref<Button> m_pPosButton;
    Ref<TText> NameText;
    Ref<TText> PowerText;
    Ref<TText> m_SpyCostText;
    List<Ref<Node>> posList;
    std::string SpyCost;
    Ptr<MapCityNode> m_pMapCityNode;
    Vec3 m_pClickPosition{};
    bool isShowSameStarBtn = false;
};

} // namespace zen
