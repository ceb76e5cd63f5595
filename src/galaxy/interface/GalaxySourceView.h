#pragma once

#include "galaxy/interface/GalaxyViewBase.h"

namespace zen {

class Button;
class TText;
struct GalaxySourceVO;
struct UserSimpleInfo;

/// The menu of a resource node: send the nearest free engineering ships to gather or to land, call one's own
/// gatherers home, attack whoever holds it, look at the holder, bookmark the node.
class GalaxySourceView : public GalaxyViewBase<GalaxySourceView> {
public:
    static constexpr char kName[] = "GalaxySourceView";
    static void Describe(Type<GalaxySourceView>& type);

    /// Opens the menu, or re-targets the open one.
    static Ref<GalaxySourceView> Create(const Ptr<MapSouceNode>& pMapSouceNode, const Vec3& pClickPosition);

    std::string_view KindWord() const override { return "Source"; }
    /// Whether that player is in the player's alliance.
    static bool isUnionMember(int nUserID);

    void OnCollectBtnClick();
    void OnLandBtnClick();
    void OnBackBtnClick();
    void OnAttackBtnClick(bool bIsGroupAttack);
    void OnViewBtnClick();
    void OnPosBtnClick();
    void OnZoomBtnClick();

protected:
    void OnRefreshView() override;
    void OnDestroy() override;

private:
    Ptr<GalaxySourceVO> Row() const;
    bool IsLandingSite() const;
    /// The fleet that holds the node, if it is on the map.
    Ptr<ArmyShowInfo> HoldingFleet() const;
    void checkButtonActive();
    void usiCompleteFunc(const Ptr<UserSimpleInfo>& info);
    /// Sends the nearest free gatherers, unless the menu went meanwhile; false when none could go.
    bool SendGatherers(int type);
    void ComfirmToAttack(bool bIsGroupAttack);

    Ref<Button> m_pAttackButton;
    Ref<Button> m_pGroupAttackButton;
    Ref<Button> m_pBackButton;
    Ref<Button> m_pCollectButton;
    Ref<Button> m_pViewButton;
    Ref<Button> m_pPosButton;
    Ref<Button> m_pLandButton;
    Ref<TText> NameText;
    Ref<TText> PowerTextTitle;
    Ref<TText> PowerText;
    List<Ref<Node>> posList;
    Ptr<MapSouceNode> m_pMapSouceNode;
    Vec3 m_pClickPosition{};
    bool isShowSameStarBtn = false;
    bool _destroyed = false;
};

} // namespace zen
