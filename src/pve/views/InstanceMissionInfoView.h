#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class Label;
class SimpleVList;
struct InstanceMissionVO;
struct PveMission;

/// A mission of the stage: its chapter, story and awards, with the way into its galaxy. The stage turns its camera
/// to the mission's object, and the arrows step through the objects.
class InstanceMissionInfoView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/missioninstance/InstanceMissionInfoView";
    static constexpr float kFadeTime = 0.3f;

    static void Describe(Type<InstanceMissionInfoView>& type);
    static Ref<InstanceMissionInfoView> Create(const Ptr<InstanceMissionVO>& row);
    static Ref<InstanceMissionInfoView> GetInstance() { return g_Instance; }
    static bool HasInstance() { return bool(g_Instance); }

    /// Fades out, shows that mission and fades back in.
    void UpdateView(const Ptr<InstanceMissionVO>& row);

    void OnBackBtnClick();
    void OnPreviousBtnClick();
    void OnNextBtnClick();
    void OnEnterBtnClick();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void RefreshView();

    static inline Ref<InstanceMissionInfoView> g_Instance;

    Ref<FadeGroup> m_PanelCanvasGroup;
    Ref<Label> m_TitleText;
    Ref<Label> m_ChapterText;
    Ref<Label> m_SubTitleText;
    Ref<Label> m_DescText;
    Ref<Node> m_AwardPanel;
    Ref<SimpleVList> m_AwardSimpleVList;
    Ref<Node> m_PreviousButton;
    Ref<Node> m_NextButton;
    Ptr<InstanceMissionVO> m_InstanceMissionVO;
    Ptr<PveMission> m_PveMission;
    bool m_Invalidate = false;
};

} // namespace zen
