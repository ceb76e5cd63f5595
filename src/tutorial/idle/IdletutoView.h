#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;
class FadeGroup;
class IdletutoManager;
class Image;
class TText;
class Toggle;
class UIEffect;
struct IdletutoVO;

/// The idle guide's hints, one page each: what to do next, with a picture, a button that leads there, and then a few
/// general tips. A switch turns the guide off for good.
class IdletutoView : public BaseCanvas {
public:
    static void Describe(Type<IdletutoView>& type);
    static constexpr char kTemplate[] = "ui/idletuto/IdletutoView";
    static constexpr int kTipTexts = 20;
    /// Added to a hint's order once it has been shown, so that it comes after the others next time.
    static constexpr int kShownOrder = 10000;
    static constexpr float kSlideTime = 0.2f;
    static constexpr float kSlideDelay = 0.2f;

    static Ref<IdletutoView> CreatView();
    static Ref<IdletutoView> View() { return g_View; }

    void UpdateUI();
    void UpdateBtn();
    void NextBtnClickEvent();
    void LastBtnClickEvent();
    void GotoBtnClickEvent();
    void ToggleClickEvent(bool on);
    void CloseClickEvent();
    void FinishTips();
    void EffectShow();
    void EffectHide();
    void OnHide();
    void SetLoadingPanel(bool show);

    const List<Ptr<IdletutoVO>>& Rows() const { return IdletutoVOList; }
    int Index() const { return CurrentIndex; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Open();
    /// Whether the row at that place may be shown: a tip, or a hint that still holds.
    bool Holds(int index);

    Ref<Node> IconRoot;
    Ref<Image> ShowImage;
    Ref<TText> TipsDescribe;
    Ref<Toggle> TipsToggle;
    Ref<Button> gotoBtn;
    Ref<Button> NextBtn;
    Ref<Button> LastBtn;
    Ref<Node> EffectObj;
    Ref<Node> LoadingPanel;
    List<Ptr<IdletutoVO>> IdletutoVOList;
    int CurrentIndex = 0;
    Ptr<IdletutoManager> m_IdletutoManager;
    std::string describeId;
    bool isAwake = false;
    /// Set while the toggle is turned back by a cancelled confirmation.
    bool m_Reverting = false;

    static inline Ref<IdletutoView> g_View;
};

} // namespace zen
