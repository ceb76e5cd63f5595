#pragma once

#include "engine/scene/Task.h"
#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Image;
class Label;
class SimpleTab;
class SimpleVList;
class Slider;

/// The alliance fight event: its texts and the countdown of its stage, and for a member the alliance's event buffs
/// and the event buildings that stay suppressed for a while after they begin.
class UnionFightEventView : public BaseCanvas {
public:
    static void Describe(Type<UnionFightEventView>& type);
    static constexpr char kTemplate[] = "ui/event/UnionFightEventView";
    enum Status { kPreparing = 2, kRunning = 3 };

    static Ref<UnionFightEventView> create();
    /// When the current stage of an event ends; 0 outside both stages.
    static int64_t StageEnd(const UnionEventInfo& info, int64_t lReadyTime, int64_t lDurationTime);

    void RefreshView();
    void checkEventInfo();
    /// Both lists are kept filled; the tab shows one of them.
    void BuffBuildingSTabChangeEvent(int nIndex);
    void OnMoreBtnClick();
    void OnCloseVIewBtnClick() { DestroyCanvas(); }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void FillLists();
    Task checkTime();

    Ref<Label> m_TitleText;
    Ref<Label> m_TimeText;
    Ref<Node> m_SimplePanel;
    Ref<Label> m_SimpleText;
    Ref<Node> m_DetailPanel;
    Ref<Label> m_DetailText;
    Ref<Node> m_UnionPanel;
    Ref<Label> m_BuildingCountText;
    Ref<Label> m_BuffCountText;
    Ref<Node> m_NoUnionPanel;
    Ref<Node> m_UnionIcon;
    Ref<Node> m_BuffMask;
    Ref<Node> m_BuildingMask;
    Ref<SimpleVList> m_BuffList;
    Ref<Node> m_BuffEmpty;
    Ref<SimpleVList> m_BuildingList;
    Ref<Node> m_BuildingEmpty;
    Ref<SimpleTab> m_Tab;
    Ptr<UnionEventInfo> m_Info;
    int64_t m_ReadyTime = 0;
    int64_t m_DurationTime = 0;
    TaskHandle m_Countdown;
};

/// An alliance event buff with the share of its time left, or an event building with its suppression countdown.
class UnionFightEventRender : public ARender {
public:
    static void Describe(Type<UnionFightEventRender>& type);

    /// The share of a buff's time still to run, or nothing when it has not begun or is over.
    static std::optional<float> RemainingShare(int64_t lNow, int64_t lEndTime, int nBuffTime);

    void OnGoToBtnClick();

protected:
    void OnCreate() override;
    void OnSetData() override;

private:
    Task RefreshCor();

    Ref<Node> m_Buff;
    Ref<Image> m_BuffIcon;
    Ref<Label> m_BuffName;
    Ref<Slider> m_BuffBar;
    Ref<Node> m_Building;
    Ref<Image> m_BuildingIcon;
    Ref<Label> m_BuildingName;
    int64_t PressTime = 0;
    TaskHandle m_Tick;
};

} // namespace zen
