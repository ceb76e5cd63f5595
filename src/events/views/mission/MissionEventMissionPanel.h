#pragma once

#include "ui/list/ARender.h"

namespace zen {

class Image;
class Label;
class SimpleTab;
class SimpleVList;
class TEvent;
struct MissionEventTaskVO;

/// The task page of the mission event: for each task chain the tasks reached so far, and at most one open task, in two
/// tabs, with the countdown to the next reset. Which tasks show follows from the chain's progress and the player's
/// level alone.
class MissionEventMissionPanel : public Component {
public:
    static void Describe(Type<MissionEventMissionPanel>& type);

    void UpdateList();
    void OnTabIndexChange(int index);
    void StartTimer();
    void StopTimer() { timer.Stop(); }
    void OnBackBtnClick();

    /// The finished and open tasks of one chain, given its rows in table order.
    static void SplitChain(List<Ptr<MissionEventTaskVO>> rows, int progress, int level,
                           List<Ptr<ReachMarkMissionRecord>>& finished, List<Ptr<ReachMarkMissionRecord>>& open);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Task ResetCountdown();

    List<Ptr<ReachMarkMissionRecord>> finishMissionList;
    List<Ptr<ReachMarkMissionRecord>> unfinishMissionList;
    TaskHandle timer;
    Ref<SimpleTab> m_Tabs;
    Ref<SimpleVList> m_OpenList;
    Ref<Node> m_OpenArea;
    Ref<SimpleVList> m_FinishedList;
    Ref<Node> m_FinishedArea;
    Ref<Label> m_ResetText;
};

/// A finished task.
class MissionEventTaskRender : public ARender {
public:
    static void Describe(Type<MissionEventTaskRender>& type);

    void OnGoToBtnClick();

protected:
    void OnSetData() override;

    Ptr<MissionEventTaskVO> missionVo;
    Ref<Node> m_Face;
    Ref<Image> m_Icon;
    Ref<Label> m_Name;
    Ref<Label> m_Desc;
    Ref<Label> m_Progress;
    Ref<Label> m_Reward;
    Ref<Node> m_GoTo;
    Ref<Node> m_InProgress;
    Ref<Node> m_Complete;
};

/// An open task, which unfolds its whole chain.
class MissionEventUnFinishTaskRender : public MissionEventTaskRender {
public:
    static void Describe(Type<MissionEventUnFinishTaskRender>& type);

    void OnArrowClick();

protected:
    void OnSetData() override;

private:
    void RefreshArrows();

    Ref<SimpleVList> m_Chain;
    Ref<Node> m_ArrowArea;
    Ref<Node> m_Up;
    Ref<Node> m_Down;
    Ref<Node> m_Shade;
    bool isShowContent = false;
};

/// A task of an unfolded chain, done or not.
class MissionEventTaskSubRender : public ARender {
public:
    static void Describe(Type<MissionEventTaskSubRender>& type);

protected:
    void OnSetData() override;

private:
    Ref<Image> m_Icon;
    Ref<Label> m_Desc;
    Ref<Label> m_Reward;
    Ref<Node> m_Done;
    Ref<Node> m_NotDone;
};

} // namespace zen
