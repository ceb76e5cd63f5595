#pragma once

#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class AdvancedRadarVO;
class FadeGroup;
class Image;
class LayoutItem;
class NumPanel;
class SimpleVList;
class TText;

/// The fleets on their way to the player: a list with each one's kind, title and time left, and the chosen one's
/// text and picture with a button to go to the threatened place. It closes itself when the last one has arrived.
class RadarView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/radar/RadarView";

    static void Describe(Type<RadarView>& type);

    static Ref<RadarView> Create();
    void RefreshView();
    void SetView(const Ptr<AdvancedRadarVO>& arvo);
    /// A row's fleet has arrived.
    void OnRenderNumChange();
    void OnGoToBtnClick();
    void CloseView() { Destroy(); }

    bool isSetFirstData = false;
    const Ptr<AdvancedRadarVO>& Selected() const { return DataVO; }

    void OnStart() override;
    void OnDestroy() override;

private:
    void SetCoreBuffProgressPercent();

    Ref<SimpleVList> SVList;
    Ref<TText> ListTitleText;
    Ref<TText> DescText;
    Ref<Image> DescIcon;
    Ptr<AdvancedRadarVO> DataVO;
    int32_t RenderNum = 0;
    std::string m_Content;
    TimedCall m_Coroutine;
};

/// A fleet of the radar list: a wide look while chosen, a narrow one otherwise, and its time left.
class RadarViewRender : public ARender {
public:
    static constexpr float kResizeTime = 0.2f;

    static void Describe(Type<RadarViewRender>& type);

    void OnSelect() override;
    void OnDisSelect() override;
    void DestroyCanvas();

    void OnCreate() override;

protected:
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override;

private:
    void Tick();
    void ResizeTo(const Ref<LayoutItem>& look);

    Ref<Node> Panel_Select;
    Ref<Node> Panel_Normal;
    Ref<Image> Icon_S;
    Ref<Image> Icon_N;
    Ref<TText> m_TitleText1;
    Ref<TText> m_TitleText2;
    Ref<TText> m_TimeText;
    Ref<LayoutItem> m_SelectLayoutElement;
    Ref<LayoutItem> m_NormalLayoutElement;
    Ref<LayoutItem> m_LayoutElement;
    Ref<RadarView> rview;
    TimedCall m_Countdown;
};

/// The count of fleets on their way, hidden while there are none; touching it opens the radar view.
class RadarPanel : public Component {
public:
    static void Describe(Type<RadarPanel>& type);

    void OnBtnClick();
    void refreshView();
    void RspRadarInfoChange() { refreshView(); }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void SetShown(bool bShown);

    Ref<NumPanel> m_pNumPanel;
    Ref<FadeGroup> pCanvasGroup;
    TimedCall _cor;
};

} // namespace zen
