#pragma once

#include "tutorial/scene/ATuto.h"
#include "tutorial/scripts/StarFleetTuto.h"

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

/// Sends an idle fleet to the marked star of the lesson's galaxy; every step but the zoom switch waits for a fleet to
/// be idle.
class Tuto12 : public StarFleetTuto {
public:
    static void Describe(Type<Tuto12>& type);

    Tuto12();

protected:
    bool FleetReady() const override { return haveIdleFleet(); }
    bool Marks(const StarVO& star) const override;
};

} // namespace zen
