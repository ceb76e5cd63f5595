#pragma once

#include "tutorial/scene/ATuto.h"

namespace zen {

/// Introduces the instances: the main menu's instance star map button, the first region of the star map, the enter
/// button of its panel and, inside the instance galaxy, the side panel's scan button, whose press records it. It starts
/// when the instance's events ask for it or while the instance's opening mission runs, whatever the main mission.
class Tuto28 : public ATuto {
public:
    static void Describe(Type<Tuto28>& type);

    /// The instance mission during which the lesson runs.
    static constexpr int kOpeningMission = 1010402;

    Tuto28() { tutoID = 28; }

    void onStatusChange() override;
    void checkStepStart() override;
    void checkTutoFinish() override;
    void closeThisTuto() { onTutoFinish(); }
    void CheckStart() { onStatusChange(); }

    std::string step1Path = "MainMenuView/Button_InstanceStarCloud";
    std::string step2View = "InstanceGalaxyView(Clone)";
    /// The first instance's regions; each is named after its galaxy once the map is read, and the lesson points at
    /// the first of them, the gate.
    std::string step2Path_1 = "InstanceGalaxyView(Clone)/InstanceGalaxyItems/30000";
    std::string step2IconPath = "GalaxyIcon";
    std::string step3Path = "InstanceGalaxyView(Clone)/GalaxyMessage(Clone)/Panel/Panel/Panel/EnterButton";
    std::string step4Path = "QuickHintView/SpecificPanel/InstancePanel/SpyButton/SpyButton";

protected:
    void OnCreate() override;
    void DoDestroy() override;

private:
    bool checkStep4();
    bool checkStep3();
    bool checkStep2();
    bool checkStep1();
};

} // namespace zen
