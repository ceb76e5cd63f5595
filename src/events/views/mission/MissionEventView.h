#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;
class Image;
class Label;
class MissionEventAwardInfoPanel;
class MissionEventGetAwardPanel;
class NumPanel;
class SimpleVList;
class TEvent;
struct MissionEventV0;

/// The held record of the event that the open mission event view shows; none without the view or the record.
Ptr<CmdReachMarkRecord> CurrentMissionEventRecord();

/// One mission event of the player, full screen: its text and phase countdown above two panels that slide over each
/// other, the draws and their rewards, and the task chains. Its panels and items reach the event through View(); they
/// read only its `eventId` and `event_type` and look the current record up again, since the server replaces it.
class MissionEventView : public BaseCanvas {
public:
    static void Describe(Type<MissionEventView>& type);

    static Ref<MissionEventView> Creat(const Ptr<CmdReachMarkRecord>& record);
    /// The one created last; none once it is destroyed.
    static const Ref<MissionEventView>& View() { return s_View; }

    const Ptr<CmdReachMarkRecord>& MissionEvent() const { return missionEvent; }
    const Ptr<MissionEventV0>& EventVO() const { return eventVO; }
    const Ref<Node>& desPanel() const { return m_DesPanel; }

    void ShowMission();
    void ShowMain();
    /// The draw animation has ended.
    void OnEffctFinish();
    void ShowContent(bool show);
    void StartTimer();
    void StopTimer();
    void CloseView() { Destroy(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Task FillAtFrameEnd();
    Task Countdown();
    void OnEventDelete(int nEventID);

    static inline Ref<MissionEventView> s_View;

    Ptr<CmdReachMarkRecord> missionEvent;
    Ptr<MissionEventV0> eventVO;
    float aniTime = 0.5f;
    TaskHandle timer;
    TaskHandle m_Fill;
    Ref<Node> m_DesPanel;
    Ref<Label> m_DesText;
    Ref<Label> m_TimeText;
    Ref<Image> m_Backdrop;
    Ref<Node> m_ExploreEffect;
    Ref<Node> m_MissionButton;
    Ref<Node> m_MainPanel;
    Ref<Node> m_MissionPanel;
};

/// The draw page: the points, the explore button that spends them on a draw, the explore grade rewards and the way to
/// the draw pool. A draw runs mask, animation, result panel, and back.
class MissionEventMainPanel : public Component {
public:
    static void Describe(Type<MissionEventMainPanel>& type);

    void OnGetAward();
    void OnMissionBtnClick();
    void OnShowMoreBtnClick();
    void OnSelectAwardRender(const Ref<Node>& item);
    void OnEffctFinish();
    /// The result panel has closed.
    void ShowAwardPanel();
    void UpdatePoint();
    void UpdateGetAwardTimes();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Refresh();
    void ShowCanExploreUI(bool canExplore);
    void ShowGradeAward();
    void OnGetAwardSuccess(const Ptr<CmdRspReachMarkTakePrize>& reply);
    void OnDrawAnswered();
    Task SelectFirstWhenBuilt();

    Ptr<CmdReachMarkRecord> pEvent;
    Ptr<MissionEventV0> eventVO;
    Ptr<CmdRspReachMarkTakePrize> award;
    Ref<Node> m_Arrow;
    Ref<Node> m_CannotDraw;
    Ref<Node> m_CanDraw;
    Ref<NumPanel> m_DrawCount;
    Ref<Label> m_DrawCost;
    Ref<Label> m_Points;
    Ref<MissionEventAwardInfoPanel> m_AwardInfo;
    Ref<SimpleVList> m_GradeList;
    Ref<Button> m_ExploreButton;
    Ref<Node> m_RewardArea;
    Ref<Node> m_DrawAnimation;
    Ref<MissionEventGetAwardPanel> m_ResultPanel;
    Ref<Node> m_Mask;
    Ref<Label> m_DrawTimes;
    Ref<Node> m_RewardEffect;
    TaskHandle m_FirstChoice;
};

/// A badge that lights while any open mission event holds the points for a draw.
class MissionEventEventPanelRender : public Component {
public:
    static void Describe(Type<MissionEventEventPanelRender>& type);

protected:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void OnDestroy() override;

private:
    void Refresh();

    Ref<Node> hotPoint;
};

} // namespace zen
