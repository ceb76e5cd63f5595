#pragma once

#include "tutorial/scene/ATuto.h"

namespace zen {

/// The lessons that lead from the main menu into the station, onto a building of the list and to the build button.
/// Each ends on the build press for its row (the building upgrade view records it) or once its mission is claimed.
class StationTuto : public ATuto {
public:
    bool checkCanStart() override { return true; }

    std::string step1Path = "MainMenuView/BottomPanel/Button_Station";
    /// The ring that holds the station's own model.
    std::string step2Path = "Station/StationLevel1/Graphic";
    std::string step3Path = "BuildingMainView(Clone)/BuildingPanel/List/Scroll View/Viewport/Content";
    std::string step4Path = "BuildingMainView(Clone)/BuildingPanel/BuildingInfoPanel";
    std::string step4CPath = "ButtonPanel/UpgradeButton";
    std::string step5Path = "BuildingUpgradeView(Clone)/Panel/InfoPanel/Order/Buttons/BuildButton";

protected:
    /// The station's model on the first ring, once it is shown.
    Ref<Node> StationModel() const;
    /// The entries of the building list at `listPath`, nested ones too, that have a building renderer.
    static List<Ref<Node>> ListEntries(std::string_view listPath);
    /// The building that a list entry stands for: its slot's, or the station's own for an entry without a slot.
    static Ptr<struct BuildingBaseInfo> EntryBuilding(const Ref<Node>& entry);
    /// The entry shows an empty slot.
    static bool ShowsNoBuilding(const Ref<Node>& entry);
    /// The row of the building that the info panel shows, or 0.
    int InfoPanelRow() const;
    bool checkStationButton(bool pointerFirst);
};

/// Builds the shipyard in an empty slot.
class Tuto2 : public StationTuto {
public:
    static void Describe(Type<Tuto2>& type);

    Tuto2();

    void checkStepStart() override;
    void checkTutoFinish() override;
    void closeThisTuto() { onTutoFinish(); }

    bool needToCheckFinish = true;
    /// Set by the upgrade view once the shipyard's build has been pressed.
    bool FinishStep2 = false;

private:
    bool checkStep1();
    bool checkStep2();
    bool checkStep3();
    bool checkStep4();
};

/// Upgrades a built building of a row range: the station button, the station, the entry, its upgrade button and the
/// build button.
class UpgradeTuto : public StationTuto {
public:
    void checkStepStart() override;
    void checkTutoFinish() override { FinishOnBoundMission(); }
    void closeThisTuto() { onTutoFinish(); }

    int m_FirstRow = 0;
    int m_LastRow = 0;

protected:
    UpgradeTuto(int id, int firstRow, int lastRow);

    bool InRange(int row) const { return row >= m_FirstRow && row <= m_LastRow; }
    virtual bool checkStep5();
    bool checkStep4();
    virtual bool checkStep3();
    bool checkStep2();
    bool checkStep1() { return checkStationButton(false); }
};

class Tuto4 : public UpgradeTuto {
public:
    static void Describe(Type<Tuto4>& type);
    Tuto4() : UpgradeTuto(4, 200, 299) {}
};

class Tuto5 : public UpgradeTuto {
public:
    static void Describe(Type<Tuto5>& type);
    Tuto5() : UpgradeTuto(5, 300, 399) {}
};

/// Points at the block over the list's second entry instead of the entry itself.
class Tuto6 : public UpgradeTuto {
public:
    static void Describe(Type<Tuto6>& type);
    Tuto6() : UpgradeTuto(6, 200, 299) {}

    std::string step3ClickPath = "BuildingMainView(Clone)/BuildingPanel/List/BlockForTuto2";

protected:
    bool checkStep3() override;
};

class Tuto7 : public UpgradeTuto {
public:
    static void Describe(Type<Tuto7>& type);
    Tuto7() : UpgradeTuto(7, 300, 399) {}
};

/// Upgrades the space station itself; ends as soon as the player's level is 2.
class Tuto8 : public UpgradeTuto {
public:
    Tuto8() : UpgradeTuto(8, 100, 199) {}

    void checkTutoFinish() override;

    std::string step3ClickPath = "BuildingMainView(Clone)/BuildingPanel/List/BlockForTuto1";

protected:
    bool checkStep3() override;
    bool checkStep5() override;
};

/// Builds the ship design centre on the station's second ring.
class Tuto11 : public StationTuto {
public:
    Tuto11();

    void checkStepStart() override;
    void checkTutoFinish() override;

    std::string step6Path;

private:
    bool checkStep1() { return checkStationButton(false); }
    bool checkStep2();
    bool checkStep3();
    bool checkStep4();
    bool checkStep5() { return false; }
    bool checkStep6();
};

/// Builds a further shipyard on a free slot of the second ring, and finishes the job with the free speed-up. Runs only
/// while such a slot is free and the station can pay for the shipyard.
class Tuto26 : public StationTuto {
public:
    Tuto26();

    bool checkCanStart() override { return !KongDi() && hasEnoughRes(); }
    void checkStepStart() override;
    void checkTutoFinish() override { FinishOnBoundMission(); }

    /// None while a slot of the second ring is free; otherwise a record that stands for the full ring.
    Ptr<struct BuildingBaseInfo> KongDi() const;
    /// The station can pay for the further shipyard's row.
    bool hasEnoughRes() const;
    int ShipYardType() const;

    std::string step6Path;
    std::string step7Path = "BuildingMainView(Clone)/BuildingPanel/BuildingInfoPanel/ButtonPanel/FreeButton";
    std::string step7PanelPath = "BuildingMainView(Clone)/BuildingPanel/BuildingInfoPanel";
    std::string step7HintPath = "QuickHintView/QuickHintButton";
    std::string BuildingUpgradeViewPath = "BuildingUpgradeView(Clone)";
    std::string shipyardPath = "shipyard";

private:
    /// The first empty slot of the second ring in the station scene.
    Ref<Node> FreeSlot() const;
    /// The shipyard's entry in the construction list, or the list itself while it has none.
    Ref<Node> ShipyardChoice() const;
    bool checkStep1() { return checkStationButton(false); }
    bool checkStep2();
    bool checkStep3();
    bool checkStep4();
    bool checkStep5();
    bool checkStep6();
    bool checkStep7();
};

} // namespace zen
