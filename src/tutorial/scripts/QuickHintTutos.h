#pragma once

#include "tutorial/scene/ATuto.h"

namespace zen {

class Picture;

/// Trains ships and speeds the training up: the side panel's button and its queues tab, the shipyard row's Go, the
/// shipyard's build button; once ships are on the slip, the side panel again, the speed-up of the shipyard or of its
/// row, and the speed-up item of the list, whose button the lesson marks. The first steps stop once mission 2001 is
/// done.
class Tuto3 : public ATuto {
public:
    static void Describe(Type<Tuto3>& type);

    static constexpr int kSpeedUpItem = 18;
    static constexpr int kTrainingMission = 2001;

    Tuto3();

    bool checkCanStart() override { return true; }
    void checkStepStart() override;
    void checkTutoFinish() override { FinishOnBoundMission(); }
    void closeThisTuto() { onTutoFinish(); }

    /// A shipyard trains ships.
    bool HaveShipBuilding() const;
    /// Mission 2001 is done or claimed.
    bool HaveFinishMission() const;

    std::string step1Path = "QuickHintView/QuickHintButton";
    std::string step5Path = step1Path;
    std::string step2Path = "QuickHintInfoView(Clone)/Panel/Panel/FuncTab/Button_1";
    std::string step3CPath = "QuickHintInfoView(Clone)/Panel/Panel/Panel_1";
    std::string step3Path =
        "QuickHintInfoView(Clone)/Panel/Panel/Panel_1/Scroll View/Viewport/Content/Panel_Traning/List";
    std::string step6Path_2 = step3Path;
    std::string step3btnPath = "Button_Goto";
    std::string step4Path = "ShipBuildView(Clone)/Panel/Order/Panel_Button/Button_Build";
    std::string SBVPath = "ShipBuildView(Clone)";
    std::string step6Path = "ShipBuildView(Clone)/Panel/Queue/ShipBuildProgressPanel/Panel_Progress/Button_Acc";
    std::string step6PathProgress = "ShipBuildView(Clone)/Panel/Queue/ShipBuildProgressPanel/Panel_Progress";
    std::string step6btnPath = "Button_Acc";
    std::string step7Path = "QuickBuyShipBuildView(Clone)/Panel/Panel/Items/Viewport/Content";
    std::string btnPath = "Button_Use";
    std::string step7LangID = "com@TutoFreeSpeedUpShip";
    Color step7color = Color::White();
    /// The look of the marked button, when the scene gives one.
    Ptr<Picture> normalS;

private:
    bool checkStep1();
    bool checkStep2();
    bool checkStep3();
    bool checkStep4();
    bool checkStep5();
    bool checkStep6();
    bool checkStep7();
    /// The shipyard rows of the side panel.
    List<Ref<Node>> ShipyardRows() const;
};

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
