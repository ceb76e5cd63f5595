#pragma once

#include "engine/scene/Template.h"

#include <optional>

namespace zen {

class DockPanel;
class RepairPanel;
class FleetPanel;
class SimpleVList;
class TEvent;
struct ArmyInfo;

/// The dock's fleet screen: a row of tabs (the dock, each fleet, a tab to add one, locked places) over the dock panel
/// or the fleet editor. What it shows is one view code: -100 the dock, -5 a new fleet, a fleet's instance id that
/// fleet. Callers make it with create() and then call initView() in the same frame.
class FleetManageInDockView : public Component {
public:
    static constexpr char kTemplate[] = "ui/fleetdock/FleetManageInDockView";
    static constexpr int kDock = -100;
    static constexpr int kNewFleet = -5;
    static constexpr int kLocked = -10;
    /// The tabs, at least.
    static constexpr int kTabs = 7;
    /// From a rebuild of the tabs, or a refused tab, to the highlight following the view code.
    static constexpr float kIndexDelay = 0.15f;

    static void Describe(Type<FleetManageInDockView>& type);

    /// Closes the open views first.
    static Ref<FleetManageInDockView> create();
    /// The open screen, if any.
    static const Ref<FleetManageInDockView>& View() { return g_View; }

    /// The previous view is not used.
    void initView(int inintFlag, const Ref<Node>& pPreView = {});
    void ChangeView(int inst);
    void OnFleetChange();
    void SetFMDViewIndex();
    /// A ship row was tapped: a fleet editor row or a docked stack.
    void OnRenderClick(const Value& data);
    void ShowOrHideMaskBG(bool show);
    void SetRepairPanelData(bool isdock, int shipinstid, bool isFOV);
    void OnAddNewFleet();
    void ViewBGOnDrag();
    void ViewBGOnDragEnd();
    /// The tips button: starts the formation guide on this screen, once.
    void OnTipsBtnClick();

    int ManageFleetInst() const { return m_ManageFleetInst; }
    void SetManageFleetInst(int value) { m_ManageFleetInst = value; }
    const Ref<FleetPanel>& GetFleetPanel() const { return pFleetPanel; }
    const Ref<DockPanel>& GetDockPanel() const { return pDockPanel; }

    /// The add-fleet checks: false after telling the player why no fleet can be added.
    static bool CanAddFleet();

    /// The formation guide runs on this screen; the other lessons hold back meanwhile.
    bool IsTips = false;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    /// Lets the ship lists run down to the foot while the repair panel below them is hidden.
    void FitListsToRepairPanel();

    static Ptr<ArmyInfo> Placeholder(int code);
    void ShowPanels(bool fleet);
    void CopyIndex();

    static inline Ref<FleetManageInDockView> g_View;

    int m_ManageFleetInst = 0;
    bool needSetSwitchZoomUI = false;
    Ref<SimpleVList> TopSimpleVList;
    Ref<FleetPanel> pFleetPanel;
    Ref<DockPanel> pDockPanel;
    Ref<RepairPanel> pRepairPanel;
    /// Whether the ship lists now leave the repair panel its room; unknown before the first frame.
    std::optional<bool> m_RepairRoom;
    Ref<Node> m_MaskBG;
    Ref<Node> m_BGInstance;
    Ref<Node> m_MainContent;
    Ref<Node> m_Title;
    Ref<Node> m_TipsButton;
};

} // namespace zen
