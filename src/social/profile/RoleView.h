#pragma once

#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Image;
class Label;
class SimpleVList;
class SimpleTab;
struct RoleTitleVO;
class TEvent;

/// A player's profile: portrait, name, title, alliance, card badges, the station's hull and shield, and four lists of
/// career figures. The player's own profile reads the login state; another player's is fetched.
class RoleView : public BaseCanvas {
public:
    static void Describe(Type<RoleView>& type);

    /// The store's products behind the three card badges.
    static constexpr int kMonthCardProduct = 21;
    static constexpr int kLifeCardProduct = 31;
    static constexpr int kPlatinumCardProduct = 41;
    static constexpr int kListCount = 4;

    static Ref<RoleView> create();
    Ref<RoleView> initView(int nUserID, int nUnionID, bool isOther, const Ptr<MapCityNode>& pCityNode);

    int UserID() const { return m_UserID; }
    int UnionID() const { return m_UnionID; }
    bool IsOther() const { return m_IsOther; }
    const Ptr<DBBaseCount>& data() const { return m_Data; }
    void SetData(const Ptr<DBBaseCount>& counts);
    const Ptr<zen::UserSimpleInfo>& UserSimpleInfo() const { return m_UserSimpleInfo; }
    void SetUserSimpleInfo(const Ptr<zen::UserSimpleInfo>& player);
    const Ptr<zen::UnionSimpleInfo>& UnionSimpleInfo() const { return m_UnionSimpleInfo; }
    void SetUnionSimpleInfo(const Ptr<zen::UnionSimpleInfo>& alliance);

    /// The rows of one of the four lists as shown now.
    List<Ptr<RoleTitleVO>> Rows(int list) const;

    void OnSendMailBtnClick();
    void OnUnionIconBtnClick();
    void OnChangPlayerIconBtnClick();
    void GotoMonthLifeCard(int index);
    void TabChangeEvent(int index);

    static void FadeOpenMenu(const Ref<Node>& target, float seconds);
    static void FadeCloseMenu(const Ref<Node>& target, float seconds);

protected:
    void OnCreate() override;

private:
    void OnBaseCount(const Ptr<CmdRspGetBaseCount>& reply, uint32_t uTransDex);
    void DrawCounts();
    void DrawBars();
    void ApplyPlayer();
    void ApplyUnion();
    void ShowTitle(int titleID);
    void SetBadges(bool month, bool life, bool platinum);
    void PutScoreFirst();
    Ptr<RoleTitleVO> ScoreRow() const;

    int m_UserID = 0;
    /// The counts asked for this profile; 0 for the player's own, which come with the login.
    uint32_t m_RoleRequest = 0;
    int m_UnionID = 0;
    bool m_IsOther = false;
    Ptr<MapCityNode> m_CityNode;
    Ptr<DBBaseCount> m_Data;
    Ptr<zen::UserSimpleInfo> m_UserSimpleInfo;
    Ptr<zen::UnionSimpleInfo> m_UnionSimpleInfo;
    bool m_PlayerApplied = false;

    Ref<Image> m_HeadImage;
    Ref<Label> m_NameText;
    Ref<Node> m_UnionIcon;
    Ref<Node> m_NoUnionImg;
    Ref<Node> m_ChangeHeadBtn;
    /// One a tab, in order.
    List<Ref<SimpleVList>> m_Lists;
    /// The month, lifetime and platinum cards.
    List<Ref<Node>> m_Badges;
    Ref<Node> m_TitlePanel;
    Ref<Label> m_TitleText;
    Ref<Node> m_MailBtn;
    Ref<SimpleTab> m_Tab;
    Ref<Node> m_EconomyTab;
    Ref<Image> m_HullBar;
    Ref<Image> m_ShieldBar;
    Ref<Label> m_HullText;
    Ref<Label> m_ShieldText;
    List<Ptr<RoleTitleVO>> m_Rows[kListCount];
};

/// A label and its value.
class RoleViewRender : public ARender {
public:
    static void Describe(Type<RoleViewRender>& type);

protected:
    void OnSetData() override;

private:
    Ref<Label> m_Title;
    Ref<Label> m_Value;
};

} // namespace zen
