#pragma once

#include "engine/scene/Task.h"
#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Image;
class Label;
class Picture;
class SimpleVList;
class TEvent;
class Toggle;
class UnionMissionVO;

/// The plain page that explains legions and missions.
class UnionLegionHelpView : public BaseCanvas {
public:
    static void Describe(Type<UnionLegionHelpView>& type) {}
    static constexpr char kTemplate[] = "ui/union/legionNew/UnionLegionHelpView";
    static Ref<UnionLegionHelpView> Creat();
};

/// The list of the alliance's legions and free missions, the detail of the chosen one, how many missions the player
/// may still join and the way to found a legion.
class UnionLegionMainPanel : public Component {
public:
    static void Describe(Type<UnionLegionMainPanel>& type);
    enum ShowType { kAll = 0, kMissions = 1, kCustom = 2 };

    /// Orders the list, larger first: the player's own legion, then fresh missions and legions that invited.
    static uint64_t JugeSortPoint(const Value& entry);
    /// What a legion list holds for a filter.
    static List<Value> LegionEntries(int nShowType);
    /// How many more missions the player may join, from how many they joined.
    static int RemainingMissions(int nMissionNum);

    void JudgeToggle();
    void RefreshLegionList();
    void RefreshMissionNum();
    void ShowLegionDetail(const Ref<Node>& row);
    void OnHelpBtnClick();
    void OnCreatLegionBtnClick();
    int showType() const { return m_showType; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnToggle(bool) { JudgeToggle(); }
    void DefaltChoose();
    Task ChooseDefault();

    Ref<SimpleVList> m_List;
    Ref<Toggle> m_MissionToggle;
    Ref<Toggle> m_CustomToggle;
    Ref<Node> m_CreatLegionBtn;
    Ref<Node> m_DetailPanel;
    Ref<Label> m_MissionNumText;
    int m_showType = kAll;
    bool m_bStarted = false;
    bool m_bShownOnce = false;
    TaskHandle m_Choosing;
};

/// What the legion tab holds: the list page, or the room of one legion.
class UnionLegionPanelNew : public Component {
public:
    static void Describe(Type<UnionLegionPanelNew>& type);

    /// The panel on screen, if any.
    static Ref<UnionLegionPanelNew> Current();
    static bool HasInstance() { return Current() != nullptr; }

    /// A legion, a mission or nothing; nothing founds a new legion.
    void ShowRoom(const Value& target);
    void ShowMain();
    void OnCreatLegionBtnClick() { ShowRoom({}); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnLegionEntered(const Ptr<UnionGroupInfo>& legion);

    Ref<Node> m_MainPanel;
    Ref<Node> m_RoomPanel;
};

/// One legion or free mission of the list: small while another is chosen, big with its details while chosen.
class UnionLegionLegionRender : public ARender {
public:
    static void Describe(Type<UnionLegionLegionRender>& type);
    static constexpr float kBigHeight = 185;
    static constexpr float kSmallHeight = 75;

    /// The label text of a countdown in a mission state, with that many seconds left.
    static std::string CountdownText(int nStatus, int64_t lLeft);

    void OnSelect() override;
    void OnDisSelect() override;
    const Ptr<UnionGroupInfo>& showInfo() const { return m_showInfo; }
    const Ptr<UnionMissionInfo>& missionInfo() const { return m_missionInfo; }

protected:
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override;
    void OnDestroy() override;

private:
    void BindLegion(const Ptr<UnionGroupInfo>& legion);
    void RefreshMission();
    void SetMissionLevel(int nLevel);
    void SetMisionIcon();
    void SetState();
    void SetStateText(const std::string& text);
    void SetOwnerStyle(bool bOwner);
    void StopListening();
    void OnMissionUpdate(const Ptr<UnionMissionInfo>& mission);
    void OnPerMissionChange(const Ptr<UnionPerMissionInfo>& own);
    void OnMissionEvent(int nInstID);
    void OnUserSimpleInfo(const List<Ptr<UserSimpleInfo>>& list, uint32_t uTransDex);
    Task CountDown(uint32_t uEnd, int nStatus);

    Ref<Node> m_BigPanel;
    Ref<Node> m_SmallPanel;
    Ref<Label> m_TitleText, m_BigTitleText;
    Ref<Label> m_StateText, m_BigStateText;
    Ref<Label> m_MemberText, m_BigMemberText;
    Ref<Label> m_PointText, m_BigPointText;
    Ref<Image> m_MissionIcon, m_BigMissionIcon;
    Ref<Image> m_SmallBadge;
    Ref<Label> m_SmallGrade;
    Ref<Node> m_SmallInnerIcon;
    Ref<Image> m_Portrait;
    Ref<Image> m_PortraitBG;
    Ref<Label> m_CreatorText;
    Ref<Image> m_BigBadge;
    Ref<Label> m_BigGrade;
    Ref<Node> m_BigInnerIcon;
    Ref<Label> m_LevelNameText;
    Ref<Label> m_DesText;
    Ref<Node> m_ProgressPanel;
    Ref<Label> m_ProgressText;
    Ref<Node> m_InviteMark;
    List<Ptr<Picture>> icons;
    List<Ptr<Picture>> levelIcons;
    Ptr<Picture> m_NoOwnerSprite;

    Ptr<UnionGroupInfo> m_showInfo;
    Ptr<UnionMissionInfo> m_missionInfo;
    Ptr<UnionMissionVO> m_missionVO;
    TaskHandle m_CountDown;
    uint32_t m_uTransID = 0;
    bool m_bListeningMission = false;
    bool m_bListeningName = false;
};

} // namespace zen
