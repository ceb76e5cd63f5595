#pragma once

#include "tutorial/scene/ATuto.h"
#include "tutorial/scripts/StarFleetTuto.h"

namespace zen {

/// Sends ships to gather: the main menu's galaxy button, a resource node seen from afar (or the zoom switch while
/// zoomed in), and the gather button of the node's menu. Its record comes from the gather itself.
class Tuto14 : public ATuto {
public:
    static void Describe(Type<Tuto14>& type);

    Tuto14();

    bool checkCanStart() override { return true; }
    void checkStepStart() override;
    void checkTutoFinish() override;
    void closeThisTuto() { onTutoFinish(); }

    std::string step1Path = "MainMenuView/BottomPanel/Button_Galaxy";
    std::string stepZoomOutPath = "SwitchZoomUI/Panel/Button";
    std::string step2Path = "GalaxyObjectSource";
    std::string step3Path = "GalaxySourceView(Clone)";
    std::string step3CPath = "Panel/tutopoint";

private:
    bool checkStep1();
    bool checkStep2();
    bool checkStep3();
    bool checkStepZoomOut();
};

/// Attacks the lesson's pirates: the galaxy button, the zoom switch, the pirate band seen from afar, the attack of
/// its menu and a fleet of the chooser. Attacking the band records it; so does its goal's claimed reward.
class Tuto17 : public ATuto {
public:
    static void Describe(Type<Tuto17>& type);

    Tuto17();

    bool checkCanStart() override { return true; }
    void checkStepStart() override;
    void checkTutoFinish() override { FinishOnBoundMission(); }
    void closeThisTuto() { onTutoFinish(); }

    /// No ship kind of the fleet editor's list is left at nought.
    bool HaveAllShipTypeInFleet() const;

    std::string step11Path = "MainMenuView/BottomPanel/Button_Galaxy";
    std::string step11QHIVPath = "QuickHintInfoView(Clone)";
    std::string stepZoomOutPath = "SwitchZoomUI/Panel/Button";
    std::string step12worldPath = "World";
    std::string step12SPath = "squard";
    std::string step13Path = "GalaxyArmyView(Clone)";
    std::string step13ATKPath = "Panel/tutopoint";
    std::string step14Path = "ChooseArmyView(Clone)";
    std::string step14CPath = "Panel/Panel/Scroll View/Viewport/Content";
    std::string step4RenderPPath = "FleetManageInDockView(Clone)/Panel/FleetPanel/Panel/ShipListPanel/mask/list";
    std::string step4TextPath = "Num";

private:
    /// While the warning before the attack asks, the step stays as it is.
    bool checkAttackWarning();
    bool checkStep11();
    bool checkStep12();
    bool checkStep13();
    bool checkStep14();
    bool checkStepZoomOut();
};

/// Explores a planet: every planet still unexplored is marked while the player has explorations left, and the star
/// menu's point leads on only where it may explore. The exploration records it; so does its goal's claimed reward.
class Tuto18 : public StarFleetTuto {
public:
    static void Describe(Type<Tuto18>& type);

    Tuto18();

protected:
    bool MenuLeadsOn() const override;
    bool Marks(const StarVO& star) const override;
};

} // namespace zen
