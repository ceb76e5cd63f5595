#pragma once

#include "tutorial/scene/ATuto.h"

namespace zen {

/// The fleet editor's own guide, started by its tips button: captain first, then a ship row, then the number of
/// ships. It follows what the editor shows, keeps the pointers to itself while it points, and is never recorded as
/// done; it lasts as long as the editor or until it is removed.
class TutoFormation : public ATuto {
public:
    TutoFormation();

    void onStatusChange() override;
    bool commomStartCheck() override;
    void checkStepStart() override;
    void checkTutoFinish() override {}
    void onTutoFinish() override {}

    std::string step1Path = "FleetManageInDockView(Clone)/Panel/FleetPanel/Panel/ShipListPanel/Button";
    std::string step2Path =
        "FleetManageInDockView(Clone)/Panel/FleetPanel/Panel/OverViewPanel/HeroShipNumPanel/HeroPanel/noPanel";
    std::string step3Path = "FleetManageInDockView(Clone)/Panel/FleetPanel/Panel/ShipListPanel/mask/list";
    std::string step4Path = "FleetManageInDockView(Clone)/Panel/FleetPanel/Panel/ArmyDescPanel/NumPanel/Panel/Slider";
    std::string TutoHeroPanelPath = "FleetManageInDockView(Clone)/Panel/FleetPanel/Panel/OverViewPanel";
    std::string TutoChooseNumPanlePath = "FleetManageInDockView(Clone)/Panel/FleetPanel/Panel/ArmyDescPanel";
    std::string CardManagePanelPath = "DrawCardView(Clone)/Panel/tabPanel/managePanel";
    std::string CardManageListPath = "DrawCardView(Clone)/Panel/tabPanel/managePanel/mask/list";
    std::string CardOpenPath = "Panel_1_1";
    std::string CardSendPath = "HeroDetailAlert(Clone)/Panel/Panel/Panel_1_2/SendBtn/Text";
    /// Set by the editor that added the guide.
    bool IsTuto = false;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    bool checkStep1();
    bool checkStep2();
    bool checkStep3();
    bool checkStep4();
    bool checkStep5();
    /// Points, takes the pointers for itself, then moves to the step.
    void Point(int step, const Ref<Node>& target, Vec3 offset = {}, bool vertical = true);
};

} // namespace zen
