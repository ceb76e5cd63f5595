#pragma once

#include "tutorial/scene/ATuto.h"

namespace zen {

/// Leads the player to claim what a finished main mission gives, whatever lesson the mission carries: the mission
/// button, the finished goal in the mission list and its claim button, and the close buttons of the views that hide
/// the mission button. It gives way while the free speed-up or the exploration results point, and ends once the
/// quartermaster's goal is claimed.
class Tuto15 : public ATuto {
public:
    static void Describe(Type<Tuto15>& type);

    Tuto15();

    void onStatusChange() override;
    void checkStepStart() override;
    void checkTutoFinish() override;
    void closeThisTuto() { onTutoFinish(); }

    /// A finished main mission waits for its reward to be claimed.
    bool HaveMissionCanGet() const;
    /// The goal whose claim ends this lesson has been claimed.
    bool HaveFinishTargetMission() const;
    /// The main screen's mission button can be there: in the story instance's first map, or at the station.
    bool isMissionPanelActive() const;
    bool Tuto16Active() const;
    bool Tuto19Active() const;
    /// The current main mission carries a lesson.
    bool HaveTutoMissionActive() const;

    std::string step1Path = "QuickHintView/SpecificPanel/StationPanel/Button_Mission";
    std::string step2Path = "MissionView(Clone)/Panel/Panel/Scroll View/Viewport/Content/Panel_Other";
    std::string step3Path_1 = "MissionInfoView(Clone)/Panel/Panel/Button";
    std::string step3Path_2 = "QuickHintView/StationPanel/Button_Mission";
    std::string step3CPath_1 = "MissionView(Clone)";
    std::string step3CPath_2 = "MissionInfoView(Clone)";
    std::string step4Path = "MissionView(Clone)/ViewTopUI/Panel/CloseBtn/Panel";
    std::string step5Path_B = "BuildingMainView(Clone)/CloseBtn";
    std::string step5Path_S = "ShipBuildView(Clone)/ViewTopUI/Panel/CloseBtn/Panel";
    /// The research tree and the side panel's overview hide the mission button too.
    std::string step5Path_R = "ResearchView(Clone)/ViewTopUI/Panel/CloseBtn/Panel";
    std::string step5Path_Q = "QuickHintInfoView(Clone)/ViewTopUI/Panel/CloseBtn/Panel";
    std::string Tuto16Path = "Tuto16";
    std::string Tuto19Path = "Tuto19";
    std::string HeroAlert = "BattleRewardView(Clone)";
    std::string HeroAlertBtn = "BattleRewardView(Clone)/Panel/backBtn";
    /// One of its pointing steps has shown; the slot lesson waits for it.
    bool TutoIsActive = false;

private:
    /// The free speed-up or the exploration results show a step.
    bool Yielding() const;
    bool checkBattleReward();
    bool checkCloseBuildingView();
    bool checkCloseMissionView();
    bool checkClaimButton();
    bool checkMissionList();
    bool checkMissionButton();
};

} // namespace zen
