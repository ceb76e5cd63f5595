#pragma once

#include "tutorial/scene/ATuto.h"

namespace zen {

/// Takes the player to the star cloud and marks the galaxies near home that the radar does not cover yet, then the
/// scout button of the galaxy point's panel; a scout, or the claimed reward of its goal, ends it.
class Tuto10 : public ATuto {
public:
    static void Describe(Type<Tuto10>& type);

    Tuto10();

    bool checkCanStart() override { return true; }
    void checkStepStart() override;
    void checkTutoFinish() override { FinishOnBoundMission(); }
    /// Reads the galaxies within two steps of home, home left out, when the star cloud is open.
    void setNeighborObjList();

    std::string step1Path = "MainMenuView/BottomPanel/Button_StarCloud";
    std::string step3Path = "GalaxyPointDetailPanelView(Clone)/GalaxyPointDetailPanel/Panel/Panel/ButtonP/Panel/Btn_2";
    std::string step12worldPath = "World";
    List<Ref<Node>> neighborObjList;

protected:
    void OnCreate() override;

private:
    bool checkStep1();
    bool checkStep2();
    bool checkStep3();
};

/// Sends an idle fleet out: the main menu's galaxy button, the galaxy's zoom switch, the marked star seen from afar,
/// its dispatch point and a fleet of the chooser. Its steps follow the scene, the zoom and the open views alone; the
/// claimed reward of its goal ends it.
class Tuto12 : public ATuto {
public:
    static void Describe(Type<Tuto12>& type);

    Tuto12();

    bool checkCanStart() override { return true; }
    void checkStepStart() override;
    void checkTutoFinish() override { FinishOnBoundMission(); }
    void closeThisTuto() { onTutoFinish(); }

    /// The player has fleets and none of them is on its way, fighting, gathering or otherwise busy.
    static bool haveIdleFleet();

    std::string step1Path = "MainMenuView/BottomPanel/Button_Galaxy";
    std::string stepZoomOutPath = "SwitchZoomUI/Panel/Button";
    std::string step3Path = "GalaxyStarView(Clone)/Panel/tutopoint";
    std::string step4Path = "ChooseArmyView(Clone)/Panel/Panel/Scroll View/Viewport/Content";

private:
    bool checkStep1();
    bool checkStep2();
    bool checkStep3();
    bool checkStep4();
    bool checkStepZoomOut();
};

} // namespace zen
