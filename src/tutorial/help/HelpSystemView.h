#pragma once

#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class DrawCardView;
class Label;
class SimpleVList;
class UISlideUtil;
struct HelpSystemVO;

/// A line of the help text.
class HelpSystemRender : public ARender {
public:
    static void Describe(Type<HelpSystemRender>& type);

    void RefreshView() override;

private:
    Ref<Label> m_Text;
};

/// The help of a view as a scrolling list of lines. The help button hides while it is open.
class HelpSystemView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/helpsystem/HelpSystemView";
    /// From the view's start to its lines.
    static constexpr float kFillDelay = 0.25f;

    static void Describe(Type<HelpSystemView>& type);

    static Ref<HelpSystemView> create();
    void initView(const Ptr<HelpSystemVO>& row);

    Ptr<HelpSystemVO> helpSystemVO;
    Ref<SimpleVList> SVList;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Fill();
};

/// A walk through a screen in steps: each step slides its text in and points at what it speaks of. A tap on the
/// background goes on, but only once the step has been up for a second; the last step's tap closes the panel.
class HelpSystemSpecialView : public BaseCanvas {
public:
    static void Describe(Type<HelpSystemSpecialView>& type);
    static constexpr float kPassDelay = 1;

    /// The panel of that number: 7, 10, 27, 28 or 30. Empty for another.
    static Ref<HelpSystemSpecialView> Create(int panel);
    virtual void initView(const Ptr<HelpSystemVO>& row) { data = row; }
    void OnBGClick();

    /// The entry whose lines the panel shows; panels opened through the help button read the button's entry.
    Ptr<HelpSystemVO> data;
    Ref<Node> Step1Obj;
    Ref<Node> Step2Obj;
    Ref<Node> Step3Obj;
    Ref<UISlideUtil> Step1USU;
    Ref<UISlideUtil> Step2USU;
    Ref<UISlideUtil> Step3USU;
    bool passStep1 = false;
    bool passStep2 = false;
    bool passStep3 = false;

protected:
    void OnStart() override;
    /// 2 or 3; 0 for a panel without steps.
    virtual int StepCount() const { return 2; }
    virtual void Refresh();
    virtual void ShowStep1();
    virtual void ShowStep2();
    virtual void ShowStep3();
    /// Writes the row's lines into "Desc_1/Text" and on, when it has exactly `count` of them.
    void FillLines(const Ptr<HelpSystemVO>& row, int count);
    /// Slides the panel in from its edge, again if it is in already.
    static void SlideIn(const Ref<UISlideUtil>& slide);
    static void HideTarget(const Ref<UISlideUtil>& slide);
    void PassLater(bool HelpSystemSpecialView::*flag);

private:
    void RunRefresh() { Refresh(); }
};

/// The daily tasks: the task list, then the activity chests.
class HelpSystemSpecialView10 : public HelpSystemSpecialView {
public:
    static void Describe(Type<HelpSystemSpecialView10>& type);

    Ref<Node> Step2Obj_1;
    Ref<Node> Step2Obj_2;

private:
    void Refresh() override;
    void ShowStep2() override;
};

/// The alliance base: two steps of its own entry.
class HelpSystemSpecialView27 : public HelpSystemSpecialView {
public:
    static Ref<HelpSystemSpecialView27> create();

protected:
    void Refresh() override;
    void ShowStep1() override;
    void ShowStep2() override;
};

/// Three steps of its own entry.
class HelpSystemSpecialView28 : public HelpSystemSpecialView27 {
public:
    static Ref<HelpSystemSpecialView28> create();

private:
    int StepCount() const override { return 3; }
    void Refresh() override;
    void ShowStep3() override;
};

/// The academy's recruitment: the candidates, then the list of captains, then what captains do. Opened while the
/// academy already shows its captains, it starts with the last step.
class HelpSystemSpecialView7 : public HelpSystemSpecialView {
private:
    int StepCount() const override { return 3; }
    void OnStart() override;
    void Refresh() override;
    void ShowStep2() override;
    void ShowStep3() override;

    Ref<DrawCardView> dcv;
    Ref<Node> listtrans;
};

/// The modules: all lines at once, in two columns, like the plain help.
class HelpSystemSpecialView30 : public HelpSystemSpecialView {
public:
    static constexpr int kFirstListLines = 5;

    static Ref<HelpSystemSpecialView30> create();
    void initView(const Ptr<HelpSystemVO>& row) override;

    Ptr<HelpSystemVO> helpSystemVO;
    Ref<SimpleVList> SVList_1;
    Ref<SimpleVList> SVList_2;

private:
    int StepCount() const override { return 0; }
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Refresh() override {}
    void Fill();
};

} // namespace zen
