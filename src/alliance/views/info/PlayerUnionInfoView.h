#pragma once

#include "alliance/views/main/UnionMemberPanel.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;
class ChangeColorUtil;
class Image;
class Label;
class SimpleTab;
class SimpleVList;
class Slider;
class TEvent;
class UnionIcon;

/// Any alliance, usually another than one's own: emblem, names, leader, members, power, level, its public notice, the
/// war between it and the player's alliance with the way to declare one, a join button for players without an
/// alliance, and its members on a second tab. It asks for the alliance's full record and its summary.
class PlayerUnionInfoView : public BaseCanvas {
public:
    static void Describe(Type<PlayerUnionInfoView>& type);
    static constexpr char kTemplate[] = "ui/union/PlayerUnionInfoView";
    /// An alliance may wage at most this many wars at a time.
    static constexpr int kMaxWars = 6;
    static constexpr int kOfficerRank = 3;

    static Ref<PlayerUnionInfoView> Create();
    void InitView(int nUnionID, const Ref<Node>& pPreView = {});
    void InitView(const Ptr<UnionComplexInfo>& info, const Ref<Node>& pPreView = {});
    void OnTabChangeEvent(int nIndex);
    void OnWarBtnClick();
    void OnJoinBtnClickEvent();

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void SetPreViewIfAny(const Ref<Node>& pPreView);
    void AskSummary();
    void RefreshView();
    void RefreshWar();
    Task CountDown();
    void OnComplexInfo(const List<Ptr<UnionComplexInfo>>& list);
    void OnSummaries(const List<Ptr<UnionSimpleInfo>>& list, uint32_t uTransDex);
    /// The join button as the alliance's summary and the player's applications have it now.
    void RefreshJoinButton();
    void OnLeader(const Ptr<UserSimpleInfo>& info);
    void OnJoined() { GetNode()->Destroy(); }

    int m_UnionID = 0;
    Ptr<UnionComplexInfo> m_UnionComplexInfo;
    Ptr<UnionSimpleInfo> ussii = New<UnionSimpleInfo>();
    uint32_t GetUnionSimpleInfoUint = 0;
    Ptr<FightInfo> m_FightInfo;
    bool m_Invalidate = false;
    bool m_Destroyed = false;
    TaskHandle m_CountDown;

    Ref<Label> m_TitleText;
    Ref<SimpleTab> m_SimpleTab;
    Ref<Node> m_LoadPanel;
    Ref<UnionIcon> m_UnionIcon;
    Ref<Label> m_NickText;
    Ref<Label> m_NameText;
    Ref<Label> m_LeaderText;
    Ref<Label> m_PopulationText;
    Ref<Label> m_PowerText;
    Ref<Label> m_LevelText;
    Ref<Label> m_ExpText;
    Ref<Slider> m_ExpBar;
    Ref<Label> m_NoticeText;
    Ref<Node> m_WarPanel;
    Ref<ChangeColorUtil> m_WarStatus;
    Ref<Label> m_WarTimeText;
    Ref<Label> m_WarStatusText;
    Ref<Node> m_WarButton;
    Ref<Button> m_JoinButton;
    Ref<Label> m_JoinText;
    Ref<SimpleVList> m_MemberList;
};

/// A member of the alliance shown: rank, name, level and power; when they were last seen is not told.
class PlayerUnionInfoMemberRender : public UnionMemberSimpleRender {
public:
    static void Describe(Type<PlayerUnionInfoMemberRender>&) {}

protected:
    void ShowLastLogin(const UserSimpleInfo& info) override;
};

} // namespace zen
