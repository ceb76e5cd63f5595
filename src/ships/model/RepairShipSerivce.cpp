/*
 * Sends repair and recovery requests and writes the answers into the player's army record. A
 * request changes nothing locally; OnSeverMsg passes each reply or notice to its handler, which
 * updates the record and the repair job before it raises an event, so listeners read the new
 * state. Whether a repair is running is told from the job in ProgressService, and which fleet it
 * concerns from `army_repair_info`, so the two have to be kept in step.
 */
#include "ships/model/RepairShipSerivce.h"

#include "core/LM.h"
#include "fleet/model/FleetManageService.h"
#include "hud/feedback/GameHint.h"
#include "login/PlayerRecord.h"
#include "net/HeardCommands.h"
#include "platform/analytics/AnalyticsManager.h"
#include "rules/model/HandleSourceChangeInfoCommand.h"
#include "rules/model/ProgressService.h"
#include "ships/model/ShipDesignService.h"
#include "ui/sound/SoundManager.h"

namespace zen {
namespace {

constexpr int kWarshipTypes = ShipDesignService::kWarshipTypes;

Ptr<DBArmyDesc> Army() { return PlayerRecord(&CUserData::army_info); }

Ptr<ProgressInfo> RepairJob() { return ProgressService::GetInstance()->GetProgressInfo(ProgressType::RepairProgrss); }

/// The class of the stack's plan; 0 if the plan is unknown.
int ShipTypeOf(int planID) {
    // Looks for the plan first, because GetDesignVOByInstID treats an unknown id as a failure. The
    // 0 is then left out of the repair counts.
    const auto plans = ShipDesignService::GetInstance();
    if (!plans->Record()->planing_info.FindBy(&WarShipPlanningInfo::inst_id, planID)) return 0;
    return plans->GetDesignVOByInstID(planID)->type;
}

// `full_soldier` counts the undamaged ships: a stack of 10 with 7 of them full has 3 damaged.
int Damaged(const ArmyDesc& stack) { return stack.soldier_num - stack.full_soldier; }

} // namespace

uint32_t RepairShipSerivce::ReqRepairShip(int motherPortFlag, int soldierTypeFlag) {
    // Counted before the request goes out, while the record still shows the ships as damaged.
    OnAnaRepairEvent(motherPortFlag, soldierTypeFlag);
    return Send(CmdReqRepair{.army_inst = motherPortFlag, .soldier_type = soldierTypeFlag});
}

uint32_t RepairShipSerivce::reqRecycle() { return Send(CmdReqRecycle{}); }

bool RepairShipSerivce::haveShipUnderRepair() const { return bool(RepairJob()); }

bool RepairShipSerivce::thisFleetIsUnderRepair(int instid) const {
    const Ptr<ArmyRepairInfo> repair = Army()->army_repair_info;
    const Ptr<ProgressInfo> job = RepairJob();
    if (!repair || repair->repair_army_inst != instid || !job) return false;
    // Speed-ups shorten the job: begin 1000, total 600 and speed 200 end it at 1400, so 1399 still
    // counts as under repair and 1400 doesn't. The cast makes the sum 64 bits wide.
    const int64_t end = static_cast<int64_t>(job->begin) + job->totaltime - job->speedtime;
    return LoginService::GetInstance()->ServerTimeInt64() < end;
}

void RepairShipSerivce::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    switch (pCsInfo->cmd) {
    case CmdID::RspRepair: return Apply(pCsInfo, &RepairShipSerivce::OnRepairStarted);
    case CmdID::RspRecycle: return Apply(pCsInfo, &RepairShipSerivce::OnRecycled);
    case CmdID::NoticeHospital: return Apply(pCsInfo, &RepairShipSerivce::OnHospital);
    case CmdID::ChangeArmyRepairInfo: return Apply(pCsInfo, &RepairShipSerivce::OnRepairChanged);
    default: return;
    }
}

// Names the same four commands as the switch in OnSeverMsg; change both together.
const HeardBy<RepairShipSerivce> kRepairShipSerivceHears{CmdID::RspRepair, CmdID::RspRecycle, CmdID::NoticeHospital,
                                                         CmdID::ChangeArmyRepairInfo};

void RepairShipSerivce::OnRepairStarted(const CmdRspRepair& reply) {
    Army()->army_repair_info = reply.army_repair_info;
    ProgressService::GetInstance()->UpdateProgressInfo(reply.progress_info);
    HandleSourceChangeInfoCommand::Run(reply.source_change_info);
    GameHint::Show(LM::GetText("com@StartRepair"));
    DispatchEvent(RSP_REPAIR_SHIP);
}

void RepairShipSerivce::OnRecycled(const CmdRspRecycle& reply) {
    const Ptr<DBArmyDesc> army = Army();
    army->army_hospital = reply.army_hospital_info;
    army->army_repair_info = reply.army_repair_info;
    HandleSourceChangeInfoCommand::Run(reply.source_change_info);
    if (reply.army_repair_info) {
        for (const Ptr<ArmyDesc>& back : reply.army_repair_info->repair_army) {
            // Returning ships join the dock's stack of the same plan, so the plan gets no second
            // stack. A docked 5 with 5 full and a returning 3 with 0 full become 8 with 5 full,
            // which Damaged reads as 3.
            const Ptr<ArmyDesc> docked = army->army.FindBy(&ArmyDesc::soldier_type, back->soldier_type);
            if (!docked) {
                army->army.Add(back);
                continue;
            }
            docked->full_soldier += back->full_soldier;
            docked->soldier_num += back->soldier_num;
            docked->total_hp += back->total_hp;
        }
    }
    ProgressService::GetInstance()->UpdateProgressInfo(reply.progress_info);
    DispatchEvent(RSP_RECYCLE_HOSPITAL);
}

void RepairShipSerivce::OnHospital(const CmdNoticeHospital& notice) {
    Army()->army_hospital = notice.army_hospital_info;
    DispatchEvent(RSP_RECYCLE_HOSPITAL);
}

void RepairShipSerivce::OnRepairChanged(const CmdChangeArmyRepairInfo& notice) {
    // No record, or one without ships, is taken as the end of the repair and announced by voice.
    if (!notice.army_repair_info || notice.army_repair_info->repair_army.Empty()) {
        SoundManager::PlaySound(&SoundManager::m_RepairShipComplete_Voice);
    }
    Army()->army_repair_info = notice.army_repair_info;
    DispatchEvent(RSP_RECYCLE_HOSPITAL);
}

void RepairShipSerivce::OnAnaRepairEvent(int motherPortFlag, int soldierTypeFlag) const {
    int counters[kWarshipTypes] = {};
    const auto count = [&](int type, int damaged) {
        // Type 1 goes to the first counter. Types outside the range, such as the 0 of an unknown
        // plan, are dropped and would otherwise write past the array.
        if (type >= 1 && type <= kWarshipTypes) counters[type - 1] += damaged;
    };
    const Ptr<DBArmyDesc> army = Army();
    // The fleet goes first: if both flags are set, `soldierTypeFlag` is ignored.
    if (motherPortFlag != 0) {
        if (const Ptr<ArmyInfo> fleet = FleetManageService::GetInstance()->getFleetByInstID(motherPortFlag)) {
            for (const Ptr<ArmyDesc>& stack : fleet->army_desc) count(ShipTypeOf(stack->soldier_type), Damaged(*stack));
        }
    } else if (soldierTypeFlag != 0) {
        if (const Ptr<ArmyDesc> stack = army->army.FindBy(&ArmyDesc::soldier_type, soldierTypeFlag)) {
            count(ShipTypeOf(soldierTypeFlag), Damaged(*stack));
        }
    } else {
        for (const Ptr<ArmyDesc>& stack : army->army) count(ShipTypeOf(stack->soldier_type), Damaged(*stack));
    }
    const auto analytics = AnalyticsManager::Existing();
    if (!analytics) return;
    // Passes six counters by index, so `kWarshipTypes` must not fall below 6. A single stack is
    // reported as "Dock" too.
    analytics->CustomEvent("repair_fleet", motherPortFlag != 0 ? "Fleet" : "Dock", counters[0], counters[1],
                           counters[2], counters[3], counters[4], counters[5]);
}

} // namespace zen
