#pragma once

#include "engine/anim/Tween.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace zen {

class Animator;
class FadeGroup;
class Image;
class Label;
class Picture;
class Slider;
struct ProgressInfo;

/// The side panel of the main scenes: the summary button that shows the one timed job to look at next, the panels
/// that fit the scene, the event entry and the bottom widgets. Like the main menu it has a hide counter, reset
/// when the panel goes with its scene; calls made while no panel exists still count for the next.
class QuickHintView : public Component {
public:
    static void Describe(Type<QuickHintView>& type);

    static Ref<QuickHintView> GetInstance() { return g_Instance; }
    static bool HasInstance() { return bool(g_Instance); }
    static bool IsHide() { return g_Instance && g_HideCallCount > 0; }
    static void Show();
    static void Hide();
    static void SetActive(bool bActive) { bActive ? Show() : Hide(); }
    static int HideCallCount() { return g_HideCallCount; }

    /// The job on the summary, if any.
    const Ptr<ProgressInfo>& ShownProgressInfo() const { return m_ProgressInfo; }
    /// Whether a tap on the summary acts on that job rather than opening the information view.
    bool ProgressAction() const { return m_ProgressAction; }

    void SetEventStatus();
    void ReCheckEventPanelShow();
    /// Picks the job for the summary afresh.
    void RefreshView();

    void OnBtnClick();
    void OnEventPanelClick();
    void OnBeMovePanelClick();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void OnSetActive(bool bActive);
    void SelectLayout();
    void OnProgressUpdate();
    void ShowNothing();
    void ShowJob(int64_t rank);
    void Tick();
    void SetLook(int index, std::string_view key);
    void SetAttention(bool on);
    void SetPanels(bool station, bool galaxy, bool starCloud, bool transfer, bool instance);

    /// Hides counted by a test or a scene outlive the panel itself; a test starts again from none.
    friend struct QuickHintViewReset;
    static inline Ref<QuickHintView> g_Instance;
    static inline int g_HideCallCount = 0;

    List<Ptr<Picture>> m_ProgressSprites;
    List<Color> m_InfoColors;
    Ref<FadeGroup> m_CanvasGroup;
    Ptr<Picture> m_DefaultSprite;
    Ref<Image> m_QuickHintIcon;
    Ref<Slider> m_Slider;
    Ref<Image> m_SliderImage;
    Ref<Label> m_InfoText;
    Ref<Label> m_TimeText;
    Ref<Node> m_StationPanel;
    Ref<Node> m_GalaxyPanel;
    Ref<Node> m_StarCloudPanel;
    Ref<Node> m_EventPanel;
    Ref<Node> m_Telportanel;
    Ref<Node> m_BottomPanel;
    bool m_Invalidate = true;
    TimedCall m_Ticker;
    TimedCall m_MenuHideCall;
    Ptr<ProgressInfo> m_ProgressInfo;
    Ref<Animator> m_Animator;
    bool m_ProgressAction = false;
    int64_t m_BuildingFreeTime = -1;
    std::string m_LastIcon;
    Tween m_Tweener;
    Ref<Node> m_InstancePanel;
    Ref<Node> m_BeMovePanel;
    /// Where the template put the bottom panel, before any safe-area inset.
    Vec2 m_BottomPosition;
};

} // namespace zen
