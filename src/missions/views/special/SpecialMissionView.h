#pragma once

#include "engine/anim/Tween.h"
#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Label;
class Image;
class SimpleVList;
class Slider;
class SpecialMissionClickAlertPanel;
struct CurrentSpecialMissionVO;
struct SpecialMissionLockVO;

/// The window of the emergency storyline: the current row's pages typed in one after another, its progress or its
/// countdown, what the stage costs and what finishing earns, and the buttons to go, claim, buy out or ask which
/// functions stay locked. There is one at a time, and it closes itself when the storyline ends.
class SpecialMissionView : public BaseCanvas {
public:
    static void Describe(Type<SpecialMissionView>& type);
    static constexpr char kTemplate[] = "ui/specialmission/SpecialMissionView";

    /// The open one, or a new one after all pop-ups are closed.
    static Ref<SpecialMissionView> create();
    static bool HasInstnace() { return bool(g_Instance); }
    static Ref<SpecialMissionView> GetInstance() { return g_Instance; }

    const Ptr<CurrentSpecialMissionVO>& data() const { return _data; }
    /// Redraws a moment later.
    void Setdata(const Ptr<CurrentSpecialMissionVO>& record);
    void SetClickAlertPanelData(const Value& entry);
    bool IsMissionCanGoTo() const;
    int DialogIndex() const { return dialogIndex; }

    void RefreshView();
    void OnMissionChange();
    void OnBtnClick();
    void OnReceiveBtnClick();
    void OnBuyoutBtnClick();
    void OnHelpBtnClick();
    void OnClickAlertPanelBG();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    int PageCount() const;
    void TypeDescription(const std::string& text);
    void SetAction(bool lastPage);
    void setinteractable();
    void OnGoTo();
    void StartCountdown();
    void Tick();
    void CloseCoroutine();
    void Buyout();
    std::string ProgressTemplate(const std::string& argument) const;

    static inline Ref<SpecialMissionView> g_Instance;

    Ptr<CurrentSpecialMissionVO> _data;
    int dialogIndex = 0;
    float dotextTime = 1;
    TimedCall m_pCoroutine;
    Tween m_Typing;
    std::string m_DescShown;
    Ref<Label> TitleText;
    Ref<Label> StageText;
    Ref<Label> ProgressText;
    Ref<Slider> ProgressSlider;
    Ref<Label> DescText;
    Ref<Node> BtnObj;
    Ref<Label> BtnText;
    Ref<Node> ReceiveBtnObj;
    Ref<Label> ReceiveBtnText;
    Ref<SimpleVList> AwardSVList;
    Ref<SpecialMissionClickAlertPanel> ClickAlertPanel;
    Ref<Node> ClickAlertPanelObj;
    Ref<Label> BuyoutCostText;
    List<Ref<Node>> FireEffObjList;
};

/// What the stage costs or what finishing earns: an award, or a buff.
class SpecialMissionAwardRender : public ARender {
public:
    static void Describe(Type<SpecialMissionAwardRender>& type);

protected:
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override;

private:
    Ref<Image> Icon;
    Ref<Label> NameText;
    Ref<Label> ValueText;
};

/// The detail of an entry of the window's list, over the window.
class SpecialMissionClickAlertPanel : public Component {
public:
    static void Describe(Type<SpecialMissionClickAlertPanel>& type);

    const Value& data() const { return _data; }
    void Setdata(const Value& entry);
    void RefreshView();

private:
    Ref<Image> Icon;
    Ref<Label> NameText;
    Ref<Label> ValueText;
    Ref<Label> DescText;
    Ref<Node> PanelObj;
    Value _data;
};

/// Which station functions the storyline has opened again, and which it still keeps locked.
class SpecialMissionHelpAlertView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/specialmission/SpecialMissionHelpAlertView";
    static Ref<SpecialMissionHelpAlertView> create();
    static void Describe(Type<SpecialMissionHelpAlertView>& type);

protected:
    void OnStart() override;

private:
    Ref<SimpleVList> UnLockSVList;
    Ref<SimpleVList> LockSVList;
};

/// A function of the help window: open, with a way to it, or locked.
class SMHAVRender : public ARender {
public:
    static void Describe(Type<SMHAVRender>& type);
    void OnGotoBtnClick();

protected:
    void OnSetData() override;

private:
    Ref<Label> UnLockNameText;
    Ref<Label> LockNameText;
    Ref<Node> LockObj;
    Ref<Node> UnLockObj;
};

} // namespace zen
