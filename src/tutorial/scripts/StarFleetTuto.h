#pragma once

#include "tutorial/scene/ATuto.h"

namespace zen {

struct StarVO;

/// The lessons that send a fleet to a star: the main menu's galaxy button, the zoom switch while zoomed in, the stars
/// the lesson marks on the map seen from afar, the star menu's point and a fleet of the chooser. Its steps follow the
/// scene, the zoom and the open views alone; the claimed reward of its goal ends it.
class StarFleetTuto : public ATuto {
public:
    bool checkCanStart() override { return true; }
    void checkStepStart() override;
    void checkTutoFinish() override { FinishOnBoundMission(); }
    void closeThisTuto() { onTutoFinish(); }

    /// The player has fleets and none of them is on its way, gathering, fighting or otherwise out.
    static bool haveIdleFleet();

    std::string step1Path = "MainMenuView/BottomPanel/Button_Galaxy";
    std::string stepZoomOutPath = "SwitchZoomUI/Panel/Button";
    std::string step3Path = "GalaxyStarView(Clone)/Panel/tutopoint";
    std::string step4Path = "ChooseArmyView(Clone)/Panel/Panel/Scroll View/Viewport/Content";

protected:
    /// Whether the galaxy button, the stars, the menu's point and the chooser may be pointed at; the zoom switch always
    /// may.
    virtual bool FleetReady() const { return true; }
    /// Whether the open star menu's point leads on.
    virtual bool MenuLeadsOn() const { return true; }
    /// A star that the lesson marks on the map seen from afar.
    virtual bool Marks(const StarVO& star) const = 0;

    bool checkStep1();
    bool checkStep2();
    bool checkStep3();
    bool checkStep4();
    bool checkStepZoomOut();
};

} // namespace zen
