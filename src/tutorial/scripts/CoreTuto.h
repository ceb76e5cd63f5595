#pragma once

#include "tutorial/scene/ATuto.h"

namespace zen {

/// Brings the third ring's Module Nexus to life: from the station into the slot building view, where each empty slot
/// of the harvest core is filled until the core is active, and then to the galaxy, where the side panel's core tab
/// shows its skill. It keeps no mission binding: it starts once the Nexus stands outside the tutorial galaxy, and the
/// mission lessons wait for it. It steps aside while a side lesson shows a step. The core tab records it.
class Tuto27 : public ATuto {
public:
    static void Describe(Type<Tuto27>& type);

    /// The core type whose activation the lesson is about.
    static constexpr int kCoreType = 1;

    Tuto27() { tutoID = kSlotBuilding; }

    void onStatusChange() override;
    void checkStepStart() override;
    void checkTutoFinish() override;
    void closeThisTuto() { onTutoFinish(); }

    /// The harvest core is installed and every slot of it holds a module.
    bool HasCoreActive() const;
    /// The player's level, as the ring graphic's path spells it.
    std::string level() const;
    /// A completed main mission waits for its reward to be claimed.
    bool HaveMissionCanGet() const;
    bool Tuto15Active() const;
    bool Tuto16Active() const;
    bool Tuto19Active() const;
    /// No side lesson shows a step.
    bool PreTuto() const { return !Tuto15Active() && !Tuto16Active() && !Tuto19Active(); }

    void CheckStart() { onStatusChange(); }
    /// Once the core is active, closing a slot building view that covers another view takes that one away too.
    void OnCoreChange();

    std::string step1Path = "MainMenuView/BottomPanel/Button_Station";
    /// The ring graphic's path is these two around the player's level.
    std::string step2Path_1 = "Station/StationLevel";
    std::string step2Path_2 = "/Graphic";
    std::string step3Path = "BuildingMainView(Clone)/Rings/Ring3";
    std::string step4Path = "BuildingMainView(Clone)/BuildingPanel/List/Scroll View/Viewport/Content";
    std::string step5Effect = "BuildingMainView(Clone)/UI_eff_BuildingUnlock_lv3(Clone)";
    std::string step5Path = "BuildingMainView(Clone)/BuildingPanel/BuildingInfoPanel/Actions/SpecialButton";
    std::string step6Path = "SlotBuildingView(Clone)/Panel/Tabs/SlotsTab";
    std::string step7Path = "SlotBuildingView(Clone)/Panel/Pages/BuildingSlotPanel(Clone)/Buildings/Building1";
    std::string step8Effect = "UI_eff_BuildingUnlock_Modular(Clone)";
    std::string step8Path = "SlotBuildingView(Clone)/Panel/Pages/BuildingSlotPanel(Clone)/Stage/Slots";
    std::string step9Path = "ChangeSlotBuldingModAlert(Clone)/Panel/Panel/Panel_Button/Btn";
    std::string step10Path = "SlotBuildingView(Clone)/ViewTopUI/Panel/CloseBtn";
    std::string step11Path = "MainMenuView/BottomPanel/Button_Galaxy";
    std::string step12Path = "QuickHintView/QuickHintButton";
    std::string step13Path = "QuickHintInfoView(Clone)/Panel/Panel/FuncTab/Button_5";
    std::string step14Path = "QuickHintInfoView(Clone)/Panel/Panel/Panel_5/Scroll View/Viewport/Content/CoreSkill";
    std::string Tuto15Path = "Tuto15";
    std::string Tuto16Path = "Tuto16";
    std::string Tuto19Path = "Tuto19";

protected:
    void OnCreate() override;
    void DoDestroy() override;

private:
    /// Puts an instance of the effect template under the parent; it stays until the parent goes.
    static void PlaceEffect(const Ref<Node>& parent, std::string_view effect);

    bool checkStep14();
    bool checkStep13();
    bool checkStep12();
    bool checkStep11();
    bool checkStep10();
    bool checkStep9();
    bool checkStep8();
    bool checkStep7();
    bool checkStep6();
    bool checkStep5();
    bool checkStep4();
    bool checkStep3();
    bool checkStep2();
    bool checkStep1();
};

} // namespace zen
