#pragma once

#include "base/Multicast.h"
#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class AdvancedDetectVO;
class AwardRender;
class AwardVO;
class Button;
class FadeGroup;
class Image;
class Label;
class LayoutItem;
class NumPanel;
class Picture;
class ScrollView;
class SimpleVList;
struct CmdRspExploreFinish;
struct ExploreInfo;
struct DetectPopupData;

/// The finished explorations whose results wait for the player, and the selected one's result and choices.
class DetectView : public BaseCanvas {
public:
    static void Describe(Type<DetectView>& type);
    static constexpr char kTemplate[] = "ui/detect/DetectView";
    using RenderDelegate = Multicast<void()>;

    static Ref<DetectView> Create();
    static bool HasInstance() { return bool(g_pInstance); }
    static Ref<DetectView> GetInstance() { return g_pInstance; }

    const Ptr<AdvancedDetectVO>& SelectAdvancedDetectVO() const { return m_SelectAdvancedDetectVO; }
    /// Tells the rows and the info panel.
    void SetSelectAdvancedDetectVO(const Ptr<AdvancedDetectVO>& detect);
    RenderDelegate& OnChange() { return m_RenderDelegate; }
    /// Calls every handler; one that throws is logged and the others still run.
    void InvokeDelegate();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    /// The exploration that changed, if any.
    void RefreshView(const Ptr<ExploreInfo>& changed);

    Ref<Label> m_NumText;
    Ref<SimpleVList> m_SimpleVList;
    RenderDelegate m_RenderDelegate;
    Ptr<AdvancedDetectVO> m_SelectAdvancedDetectVO;

    static inline Ref<DetectView> g_pInstance;
};

/// A finished exploration in the list: its kind, title and the time left to take it.
class DetectRender : public ARender {
public:
    static void Describe(Type<DetectRender>& type);
    /// How long a finished result waits.
    static constexpr int64_t kWaitSeconds = 86400;

    List<Ptr<Picture>> m_TypeSprites;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override;
    void OnSelectDetect();
    void Tick();

    Ref<Image> m_TypeImage;
    Ref<Node> m_SelectPanel;
    Ref<Node> m_NormalPanel;
    Ref<LayoutItem> m_LayoutElement;
    Ref<Label> m_SelectTitle;
    Ref<Label> m_NormalTitle;
    Ref<Label> m_TimeText;
    Ptr<AdvancedDetectVO> m_AdvancedDetectVO;
    TimedCall m_Timer;
    bool m_Selected = false;
};

/// The selected exploration: the captain who went, the find, what it gave and the choices.
class DetectInfoPanel : public Component {
public:
    static void Describe(Type<DetectInfoPanel>& type);
    static constexpr float kShowDelay = 0.6f;
    static constexpr float kFillTime = 0.2f;

    void OnShow();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnSelectDetect();
    void Refresh();
    void OnDetectFinish(const Ptr<CmdRspExploreFinish>& reply);
    void OnShowExploreReward();

    Ref<Node> m_HeroPanel;
    Ref<Image> m_HeroImage;
    Ref<Label> m_HeroName;
    Ref<Label> m_HeroRank;
    Ref<Label> m_HeroExp;
    Ref<Image> m_Image;
    Ref<Label> m_ResultText;
    Ref<Node> m_AwardEff;
    Ref<AwardRender> m_Award;
    Ref<ScrollView> m_ScrollView;
    Ref<SimpleVList> m_SimpleVList;
    Ptr<AdvancedDetectVO> m_AdvancedDetectVO;
    bool m_Invalidate = false;
    bool m_ListensForReward = true;
};

/// One choice of an exploration's result; a tap sends it.
class DetectButton : public ARender {
public:
    static void Describe(Type<DetectButton>& type);

    void OnButtonClick();

    List<Ptr<Picture>> m_Sprites;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnSetData() override;

    Ref<Button> m_Button;
    Ref<Image> m_Image;
    Ref<Label> m_Text;
    Ptr<AdvancedDetectVO> m_AdvancedDetectVO;
    int m_Index = 0;

    static inline List<Ref<DetectButton>> g_DetectButtonList;
};

/// The badge button that shows while results wait.
class DetectPanel : public Component {
public:
    static void Describe(Type<DetectPanel>& type);
    static constexpr int kTutorial = 19;

    /// A tip that waits for the galaxy scene.
    static const Ptr<DetectPopupData>& PopupData() { return g_PopupData; }
    static void SetPopupData(Ptr<DetectPopupData> data) { g_PopupData = std::move(data); }
    static void PopUpTips(const Ptr<DetectPopupData>& data);

    void OnDetectBtnClick();
    void SetTuto();

private:
    void OnStart() override;
    void Refresh();

    Ref<FadeGroup> m_CanvasGroup;
    Ref<NumPanel> m_NumPanel;
    int m_Count = 0;
    bool m_HasPlayVoice = false;

    static inline Ptr<DetectPopupData> g_PopupData;
};

/// The first reward of a taken result, flying up over the screen.
class DetectAwardHint : public Component {
public:
    static constexpr char kTemplate[] = "ui/detect/DetectAward";
    static constexpr float kLifetime = 2;

    /// Shows the reward and lets it go after its lifetime; nothing when there is no reward to show.
    static Ref<DetectAwardHint> Create(const Ptr<AwardVO>& award);

    Ptr<AwardVO> m_AwardVO;

private:
    void OnStart() override;
};

} // namespace zen
