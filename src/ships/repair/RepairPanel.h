#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Task.h"
#include "ships/tables/ShipTypeCostAndUpkeepVO.h"

namespace zen {

struct ArmyDesc;
struct ArmyRepairInfo;
struct ProgressInfo;
class TProgressBar;
class TText;

/// The dock screen's repair panel, for one subject: a stack of the dock (by its design's instance id), the whole
/// dock (0), or a fleet's overview. It shows the damaged count, the time and the four costs after the repair bonuses,
/// and the repair button; while a repair runs, its countdown, bar and speed-up instead. In the dock any running
/// repair counts, in a fleet's overview only that fleet's. Nothing is shown for a subject with no damaged ship.
class RepairPanel : public Component {
public:
    static void Describe(Type<RepairPanel>& type);

    /// `isfov` with `isdock` false is a fleet's overview; without it, a stack of a fleet, which hides the panel.
    void OnSetData(bool isdock, int shipinstid, bool isfov);
    void OnRepairBtnClick();
    void OnSpeedUpBtnClick();
    /// Whether the panel stands on screen: something needs repair or is being repaired.
    bool IsShown() const;
    /// Offers the purchase of the first resource that falls short, energy first.
    bool haveEnoughRes();

    const ShipTypeCostAndUpkeepVO& RepairCost() const { return repairCost; }

private:
    struct Sums {
        int64_t damaged = 0;
        int64_t time = 0;
        ShipTypeCostAndUpkeepVO cost;
        bool shown = false;
    };

    void OnCreate() override;
    void rspRepairShip();
    Sums SumStacks(const List<Ptr<ArmyDesc>>& stacks) const;
    bool IsRunningShown(int shipinstid) const;
    void ShowSums(const Sums& sums, std::string_view buttonKey);
    void StartProgress();
    Task Progress();
    bool UpdateProgress();
    static Ptr<ProgressInfo> RepairJob();

    Ref<TText> RepairBtnText;
    Ref<TText> RepairCostText_1;
    Ref<TText> RepairCostText_2;
    Ref<TText> RepairCostText_3;
    Ref<TText> RepairCostText_4;
    Ref<TText> NeedTimeText;
    Ref<TText> NumText;
    Ref<TText> INGTimeText;
    Ref<TProgressBar> pTProgressBar;
    Ref<Node> NomalObj;
    Ref<Node> INGObj;
    Ptr<ProgressInfo> pinfo;
    Ptr<ArmyRepairInfo> arinfo;
    TaskHandle m_Progress;
    bool isDock = false;
    int ClickInst = -1;
    bool isFleetOverView = false;
    ShipTypeCostAndUpkeepVO repairCost;
};

} // namespace zen
