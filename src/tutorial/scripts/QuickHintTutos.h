#pragma once

#include "tutorial/scene/ATuto.h"

namespace zen {

/// Starts research 10101 from the side panel: the side panel's button, its queues tab, the research row's Go, the
/// first research tab while another shows, the research in the tree, and the research button of its details, whose
/// press ends the lesson.
class Tuto9 : public ATuto {
public:
    static void Describe(Type<Tuto9>& type);

    static constexpr int kResearch = 10101;

    Tuto9();

    bool checkCanStart() override { return true; }
    void checkStepStart() override;
    void checkTutoFinish() override { FinishOnBoundMission(); }
    void closeThisTuto() { onTutoFinish(); }

    std::string step1Path = "QuickHintView/QuickHintButton";
    std::string step2Path = "QuickHintInfoView(Clone)/Panel/Panel/FuncTab/Button_1";
    std::string step3Path = "QuickHintInfoView(Clone)/Panel/Panel/Panel_1/Scroll "
                            "View/Viewport/Content/Panel_Reseache/QuickHintProgressRender/Button_Goto";
    std::string step3CPath = "QuickHintInfoView(Clone)/Panel/Panel/Panel_1";
    std::string step4Path = "ResearchView(Clone)/Panel/Tabs/Tab1";
    std::string step5Path = "ResearchView(Clone)/Panel/TreePanel/Tree/Viewport/Type1";
    std::string step6Path = "ResearchInfoView(Clone)/Panel/Panel/Panel_Button/ResearchButton";

private:
    bool checkStep1();
    bool checkStep2();
    bool checkStep3();
    bool checkStep4();
    bool checkStep5();
    bool checkStep6();
};

} // namespace zen
