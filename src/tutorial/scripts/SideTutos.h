#pragma once

#include "tutorial/scene/ATuto.h"

namespace zen {

/// Points at a speed-up that costs nothing: the side panel's hint button while it offers one, or the Free button of
/// the building view. Keeps no mission binding; it goes once the new-player tutorial is over.
class Tuto16 : public ATuto {
public:
    static void Describe(Type<Tuto16>& type);

    Tuto16() { tutoID = 16; }

    void onStatusChange() override;
    void checkStepStart() override;
    void checkTutoFinish() override;
    void closeThisTuto() { onTutoFinish(); }

    std::string step1Path = "QuickHintView/QuickHintButton";
    std::string step1TextPath = "QuickHintView/QuickHintButton/Text_Info";
    std::string step2Path = "BuildingMainView(Clone)/BuildingPanel/BuildingInfoPanel/ButtonPanel/FreeButton";
    std::string step2BInfoPanelPath = "BuildingMainView(Clone)/BuildingPanel/BuildingInfoPanel";
    std::string BMVPath = "BuildingMainView(Clone)";
    /// Whether its step shows; other lessons make way for it.
    bool TutoIsActive = false;
};

/// Leads to the results of finished explorations: the side panel's findings button, the first find of the window
/// and its button. The button's press records it; it also goes once the new-player tutorial is over.
class Tuto19 : public ATuto {
public:
    static void Describe(Type<Tuto19>& type);

    Tuto19() { tutoID = kFirstScanResult; }

    void onStatusChange() override;
    void checkStepStart() override;
    void checkTutoFinish() override;
    void closeThisTuto() { onTutoFinish(); }

    std::string step1Path = "QuickHintView/BottomPanel/DetectPanel";
    std::string step2Path = "DetectView(Clone)/Panel/Panel/Panel/Scroll View/Viewport/Content";
    std::string step3Path = "DetectView(Clone)/Panel/Panel/Panel_Info/Panel_Button/Scroll View/Viewport/Content";
    bool TutoIsActive = false;
    bool needCheckTutoFinish = true;

private:
    bool checkStep3();
    bool checkStep2();
    bool checkStep1();
};

} // namespace zen
