#pragma once

#include "tutorial/scene/ATuto.h"

namespace zen {

class FleetArmyVO;

/// The first lesson: in the galaxy it reveals the player's station and the two tutorial pirate fleets, then leads
/// through forming the first fleet in the dock and sending it against the pirates. It ends once the reward of its
/// mission has been claimed.
class Tuto1 : public ATuto {
public:
    static void Describe(Type<Tuto1>& type);

    Tuto1();

    bool checkCanStart() override { return true; }
    void checkStepStart() override;
    void checkTutoFinish() override;

    /// Every ship type of the dock's list has at least one ship in the fleet; a missing or empty list counts so too.
    bool HaveAllShipTypeInFleet() const;
    /// The ship type last chosen in the dock has ships in the fleet.
    bool HaveChoosedShipTypeInFleet() const;
    void closeThisTuto() { onTutoFinish(); }

    std::string GalaxyBtnPath = "MainMenuView/BottomPanel/Button_Galaxy";
    std::string tutoBlockPath = "TutoBlockView(Clone)";
    std::string tutoBlockprefabPath = "ui/tuto/TutoBlockView";
    std::string step1Path = "QuickHintView/QuickHintButton";
    std::string step2Path = "QuickHintInfoView(Clone)/Panel/Panel/FuncTab/Button_2";
    std::string step3Path =
        "QuickHintInfoView(Clone)/Panel/Panel/Panel_2/Scroll View/Viewport/Content/Panel_Fleet/Button_Add";
    std::string step3ConditionPath = "QuickHintInfoView(Clone)/Panel/Panel/Panel_2";
    std::string step4Path = "FleetManageInDockView(Clone)/Panel/FleetPanel/Panel/ShipListPanel/mask/list";
    std::string step4RenderPPath = step4Path;
    std::string step4TextPath = "Num";
    std::string TotalDescPanelPath = "FleetManageInDockView(Clone)/Panel/FleetPanel/Panel/OverViewPanel";
    std::string chooseNumPanelPath = "FleetManageInDockView(Clone)/Panel/FleetPanel/Panel/ArmyDescPanel";
    std::string step6Path = "FleetManageInDockView(Clone)/Panel/FleetPanel/Panel/ArmyDescPanel/NumPanel/Panel/Slider";
    std::string step7Path = "FleetManageInDockView(Clone)/Panel/FleetPanel/Panel/ShipListPanel/Button";
    std::string step8Path =
        "FleetManageInDockView(Clone)/Panel/FleetPanel/Panel/OverViewPanel/HeroShipNumPanel/HeroPanel/noPanel";
    std::string step9Path = "DrawCardView(Clone)/Panel/tabPanel/managePanel/mask/list";
    std::string step9BtnPath = "Panel_1_1";
    std::string step9PlusPath = "HeroDetailAlert(Clone)/Panel/Panel/Panel_1_2/SendBtn";
    std::string step10Path = "FleetManageInDockView(Clone)";
    std::string step10BackPath = "ViewTopUI/Panel/CloseBtn/Panel";
    std::string step12worldPath = "World";
    std::string step12SPath = "squard";
    std::string step13Path = "GalaxyArmyView(Clone)";
    std::string step13ATKPath = "Panel/tutopoint";
    std::string step14Path = "ChooseArmyView(Clone)";
    std::string step14CPath = "Panel/Panel/Scroll View/Viewport/Content";

    bool canShowArmy = false;
    bool canGoToStep1 = false;
    Ref<Node> renderObj0;
    Ptr<FleetArmyVO> renderObjFAVO0;
    Ref<Node> renderObj1;
    Ptr<FleetArmyVO> renderObjFAVO1;

protected:
    void OnUpdate() override;

private:
    /// While the warning before the attack asks, the step stays as it is.
    bool checkAttackWarning();
    bool checkStepGoToGalaxy();
    bool checkStepShowCity();
    bool checkStepShowArmy();
    bool checkStep1();
    bool checkStep2();
    bool checkStep3();
    bool checkStep4();
    bool checkStep6();
    bool checkStep7();
    bool checkStep8();
    bool checkStep9();
    bool checkStep9Plus();
    bool checkStep10();
    bool checkStep11() { return false; }
    bool checkStep12();
    bool checkStep13();
    bool checkStep14();
    void RememberShipEntries(const Ref<Node>& list);
    void OnTap();
};

} // namespace zen
