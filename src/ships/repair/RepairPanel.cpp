/*
 * Shows what a repair costs, or how far the running one has come, for the dock or for one fleet.
 * OnSetData is the entry: it stores the selection, looks up the current job, shows the normal or
 * the running part, and sums the damaged stacks into the discounted cost. Service events replay
 * the last selection through it. The repair button checks that same stored cost before it sends
 * the request, so OnSetData has to come first.
 */
#include "ships/repair/RepairPanel.h"

#include "core/LM.h"
#include "core/ResourceUtil.h"
#include "core/TimeUtil.h"
#include "fleet/model/FleetManageService.h"
#include "items/bag/ItemService.h"
#include "login/LoginService.h"
#include "rules/model/CalculateBuffUtil.h"
#include "rules/model/HandleProgressAccCommand.h"
#include "rules/model/ProgressService.h"
#include "ships/model/RepairShipSerivce.h"
#include "ships/repair/RepairCosts.h"
#include "tutorial/idle/IdletutoBtn.h"
#include "tutorial/scripts/RepairTuto.h"
#include "ui/SourceConfig.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"
#include "ui/view/PartHelpers.h"
#include "ui/widgets/TProgressBar.h"

namespace zen {
namespace {

using view_parts::Show;

/// The repair lesson's step that points at this button.
constexpr int kRepairLessonStep = 5;

constexpr int kRepairCostBuff = 71;
constexpr int kRepairTimeBuff = 74;
constexpr int kFleetAtHome = 6;

// A stack of 100 with 80 full soldiers has 20 damaged. Widening the first operand makes the
// subtraction 64-bit.
int64_t Damaged(const ArmyDesc& stack) { return int64_t(stack.soldier_num) - stack.full_soldier; }

void ShowCost(const Ref<TText>& text, int64_t amount, int kind) {
    if (!text) return;
    text->SetText(RepairAmountText(amount));
    text->SetColor(SourceConfig::GetRepairColorByValveAndType(amount, kind));
}

const List<Ptr<ArmyDesc>>& Dock() { return LoginService::GetInstance()->Home()->army_info->army; }

} // namespace

void RepairPanel::Describe(Type<RepairPanel>& type) {
    type.Field("RepairBtnText", &RepairPanel::RepairBtnText)
        .Field("RepairCostText_1", &RepairPanel::RepairCostText_1)
        .Field("RepairCostText_2", &RepairPanel::RepairCostText_2)
        .Field("RepairCostText_3", &RepairPanel::RepairCostText_3)
        .Field("RepairCostText_4", &RepairPanel::RepairCostText_4)
        .Field("NeedTimeText", &RepairPanel::NeedTimeText)
        .Field("NumText", &RepairPanel::NumText)
        .Field("INGTimeText", &RepairPanel::INGTimeText)
        .Field("pTProgressBar", &RepairPanel::pTProgressBar)
        .Field("NomalObj", &RepairPanel::NomalObj)
        .Field("INGObj", &RepairPanel::INGObj)
        .Handler("OnRepairBtnClick", &RepairPanel::OnRepairBtnClick)
        .Handler("OnSpeedUpBtnClick", &RepairPanel::OnSpeedUpBtnClick);
}

void RepairPanel::OnCreate() {
    // Repair answers, progress updates and used items can each change the job or the cost, so they
    // all lead to the same full refresh.
    const EventHandler<void> refresh{this, [this] { rspRepairShip(); }};
    const auto repair = RepairShipSerivce::GetInstance();
    repair->Listen(RepairShipSerivce::RSP_RECYCLE_HOSPITAL, refresh);
    repair->Listen(RepairShipSerivce::RSP_REPAIR_SHIP, refresh);
    ProgressService::GetInstance()->Listen(ProgressService::ON_PROGRESS_UPDATE, {this, [this] { rspRepairShip(); }});
    ItemService::GetInstance()->Listen(ItemService::ON_USE_ITEM_SUCCESS, {this, [this] { rspRepairShip(); }});
}

void RepairPanel::rspRepairShip() {
    // A ClickInst of -1 means there is no selection to replay.
    if (ClickInst != -1) OnSetData(isDock, ClickInst, isFleetOverView);
}

Ptr<ProgressInfo> RepairPanel::RepairJob() {
    return ProgressService::GetInstance()->GetProgressInfo(ProgressType::RepairProgrss);
}

bool RepairPanel::IsRunningShown(int shipinstid) const {
    if (!pinfo) return false;
    // In the dock any repair counts; in a fleet's overview only that fleet's.
    const int repairing = arinfo ? arinfo->repair_army_inst : 0;
    return isDock || (repairing >= 1 && repairing == shipinstid);
}

RepairPanel::Sums RepairPanel::SumStacks(const List<Ptr<ArmyDesc>>& stacks) const {
    Sums sums;
    for (const Ptr<ArmyDesc>& stack : stacks) {
        sums.damaged += Damaged(*stack);
        sums.time += FleetManageService::getThisArmyDescRepairNeedHowManyTimesByArmyDesc(*stack);
        sums.cost.Add(FleetManageService::getThisArmyDescRepairNeedHowMuchByArmyDesc(*stack));
        // One damaged stack is enough for the panel to be shown.
        if (Damaged(*stack) > 0) sums.shown = true;
    }
    return sums;
}

// The id depends on the mode: in the dock it is a soldier type, with 0 for all stacks; in a
// fleet's overview it is the fleet's instance id. If both flags are set, the dock wins.
void RepairPanel::OnSetData(bool isdock, int shipinstid, bool isfov) {
    isDock = isdock;
    ClickInst = shipinstid;
    isFleetOverView = isfov;
    // Both lookups must come before IsRunningShown, which reads pinfo and arinfo.
    pinfo = RepairJob();
    arinfo = LoginService::GetInstance()->Home()->army_info->army_repair_info;
    const bool running = IsRunningShown(shipinstid);
    // Stopped in every case, so a changed selection never leaves the old task running or starts a
    // second one beside it.
    m_Progress.Stop();
    if (running && GetNode()->IsActive()) StartProgress();
    Show(NomalObj, !running);
    Show(INGObj, running);

    const Ref<Node> panel = GetNode()->Find("Panel");
    if (isdock) {
        // A soldier type that is not in the dock leaves this list empty; the sums are then zero
        // and the panel is hidden.
        List<Ptr<ArmyDesc>> stacks;
        if (shipinstid == 0) {
            stacks = Dock();
        } else if (const auto stack =
                       Dock().Find([&](const Ptr<ArmyDesc>& each) { return each->soldier_type == shipinstid; })) {
            stacks.Add(stack);
        }
        const Sums sums = SumStacks(stacks);
        ShowSums(sums, shipinstid == 0 ? "com@RepairAll" : "com@Repair");
        Show(panel, sums.shown);
    } else if (isfov) {
        const Ptr<ArmyInfo> fleet = FleetManageService::GetInstance()->getFleetByInstID(shipinstid);
        // For an unknown fleet the sums and the panel stay as they were.
        if (!fleet) return;
        const Sums sums = SumStacks(fleet->army_desc);
        ShowSums(sums, "com@Repair");
        // A fleet's repair is offered only while its status is kFleetAtHome, even if it has
        // damage.
        Show(panel, sums.shown && fleet->show_info && fleet->show_info->status == kFleetAtHome);
    } else {
        Show(panel, false);
    }
}

// The reductions apply to the totals, not stack by stack. The reduced amounts stay in repairCost,
// so haveEnoughRes later tests exactly what the texts show.
void RepairPanel::ShowSums(const Sums& sums, std::string_view buttonKey) {
    const List<int> costBuff{kRepairCostBuff};
    repairCost = ShipTypeCostAndUpkeepVO();
    repairCost.powerCost = CalculateBuffUtil::GetReducingValue(sums.cost.powerCost, costBuff);
    repairCost.mineralCost = CalculateBuffUtil::GetReducingValue(sums.cost.mineralCost, costBuff);
    repairCost.crystalCost = CalculateBuffUtil::GetReducingValue(sums.cost.crystalCost, costBuff);
    repairCost.alloyCost = CalculateBuffUtil::GetReducingValue(sums.cost.alloyCost, costBuff);
    const int64_t time = CalculateBuffUtil::GetReducingValue(sums.time, {kRepairTimeBuff});
    RepairBtnText->SetText(LM::GetText(buttonKey));
    ShowCost(RepairCostText_1, repairCost.powerCost, 1);
    ShowCost(RepairCostText_2, repairCost.mineralCost, 2);
    ShowCost(RepairCostText_3, repairCost.crystalCost, 3);
    ShowCost(RepairCostText_4, repairCost.alloyCost, 4);
    NeedTimeText->SetText(TimeUtil::GetTimeString(time));
    NumText->SetText(FormatGrouped(sums.damaged));
}

bool RepairPanel::IsShown() const {
    const Ref<Node> panel = GetNode()->Find("Panel");
    return panel && panel->IsActive();
}

void RepairPanel::StartProgress() { m_Progress = StartTask(Progress()); }

// Ends with the first update that returns false. Switching back to the normal part is left to the
// next OnSetData.
Task RepairPanel::Progress() {
    pinfo = RepairJob();
    while (UpdateProgress()) co_await Wait::Seconds(1);
}

bool RepairPanel::UpdateProgress() {
    if (!pinfo) return false;
    const int64_t now = LoginService::GetInstance()->ServerTimeInt64();
    // Speed-ups move the end forward and count as elapsed time. With begin 1000, totaltime 600 and
    // speedtime 100 the end is 1500; at 1200 the elapsed time is 200 + 100 = 300, so 300 seconds
    // are left and the bar stands at 0.5.
    const int64_t end = int64_t(pinfo->begin) + pinfo->totaltime - pinfo->speedtime;
    if (now >= end) return false;
    const int64_t elapsed = now - pinfo->begin + pinfo->speedtime;
    INGTimeText->SetText(TimeUtil::GetTimeString(int64_t(pinfo->totaltime) - elapsed));
    pTProgressBar->SetValue(float(elapsed) / float(pinfo->totaltime));
    return true;
}

void RepairPanel::OnRepairBtnClick() {
    // Looked up afresh, since a repair may have begun since the last refresh. Any running repair
    // blocks a new one, even if it belongs to another fleet.
    pinfo = RepairJob();
    if (pinfo) {
        Alert::Show(nullptr, LM::GetText("com@OtherShipIsRepairing"));
        return;
    }
    if (isDock) {
        // The request takes the fleet first and the soldier type second, with 0 for the one not
        // meant. Repairing the whole dock therefore sends 0 for both.
        if (haveEnoughRes()) RepairShipSerivce::GetInstance()->ReqRepairShip(0, ClickInst);
    } else if (isFleetOverView && haveEnoughRes()) {
        RepairShipSerivce::GetInstance()->ReqRepairShip(ClickInst, 0);
        if (const Ref<Tuto23> lesson = Tuto23::Instance(); lesson && lesson->currentStep() == kRepairLessonStep)
            lesson->closeThisTuto();
    }
    // Also reached when resources fell short, but not when a running repair turned the click away.
    IdletutoBtn::ValidOperation();
}

bool RepairPanel::haveEnoughRes() {
    // The order decides which question comes up: if both mineral and alloy are short, only mineral
    // is asked about.
    const ResourceNeed needs[] = {
        {ResourceEnum::Energy, repairCost.powerCost, "com@EnergyNotEnoughBuy"},
        {ResourceEnum::Mineral, repairCost.mineralCost, "com@MineralNotEnoughBuy"},
        {ResourceEnum::Crystal, repairCost.crystalCost, "com@CrystalNotEnoughBuy"},
        {ResourceEnum::Alloy, repairCost.alloyCost, "com@AlloyNotEnoughBuy"},
    };
    return OfferShortResource(needs, GetNode());
}

void RepairPanel::OnSpeedUpBtnClick() {
    // Passes on the job last stored in pinfo, by OnSetData, the progress task or a click on the
    // repair button.
    HandleProgressAccCommand().Excute(New<ProgressAccData>(pinfo, GetNode()->Root()));
}

} // namespace zen
