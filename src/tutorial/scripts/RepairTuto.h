#pragma once

#include "tutorial/scene/ATuto.h"

namespace zen {

struct ArmyDesc;

/// Repairs a docked fleet's damaged ships, whenever there is one and no repair runs, once its mission is done: the
/// side panel's button, its fleet tab, the fleet's repair mark, the dock's ship list and its repair button. It keeps
/// quiet while another lesson points, and the repair order from its last step ends it.
class Tuto23 : public ATuto {
public:
    static void Describe(Type<Tuto23>& type);

    static Ref<Tuto23> Instance() { return g_Instance; }

    Tuto23();

    void onStatusChange() override;
    bool checkCanStart() override;
    void checkStepStart() override;
    void checkTutoFinish() override;
    void closeThisTuto() { onTutoFinish(); }

    /// A docked fleet, not a lone civil ship, has a damaged stack and no repair runs; the stack is kept in `armyDesc`.
    bool IsRepairFleet();
    /// Another lesson's pointer is live.
    static bool IsOther();

    std::string Step1Path = "QuickHintView/QuickHintButton/Image_Icon";
    std::string FleetBtnPath = "Panel/Panel/FuncTab/Button_2";
    std::string FleetPanlePath = "Panel/Panel/Panel_2";
    std::string FleetContentPath = "Panel/Panel/Panel_2/Scroll View/Viewport/Content/Panel_Fleet";
    std::string FleetTotalDescPanlePath = "Panel/FleetPanel/Panel/OverViewPanel";
    std::string FleetPressPath = "Panel/FleetPanel/Panel/ShipListPanel/Button/bg";
    std::string FleetRepairBtnPath = "Panel/RepairPanel/Panel/Panel/RepairButton/Text";
    Ptr<struct SubTutoVO> stVO;
    Ptr<ArmyDesc> armyDesc;

protected:
    void OnCreate() override;
    void DoDestroy() override;

private:
    bool checkStep1();
    bool checkStep2();
    bool checkStep3();
    bool checkStep4();
    bool checkStep5();
    /// The dock is open on a fleet that has ships to repair.
    static bool DockInRepairMode();

    static inline Ref<Tuto23> g_Instance;
};

} // namespace zen
