/*
 * Answers questions about the player's ship plans and keeps them in step with the server. Requests
 * only send a command; the plan record in the login state changes when the reply arrives, and each
 * handler patches it before raising its event. The getters build on one another: Plans gives all
 * plans, CanUseDesignList those whose start ship may be used now, and GetShipDesignVOList narrows
 * these by the design center's level. Designs are wrapped in a new ShipDesignVO on each call, so
 * compare them by `instID`, not by pointer.
 */
#include "ships/model/ShipDesignService.h"

#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "events/model/PvPService.h"
#include "login/PlayerRecord.h"
#include "net/HeardCommands.h"
#include "platform/analytics/AnalyticsManager.h"
#include "rules/model/BuffService.h"
#include "ships/model/ShipDesignSession.h"
#include "ships/tables/ShipDesignProxy.h"
#include "station/model/BuildingService.h"
#include "station/tables/BuildingLevelTables.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

constexpr std::string_view kClassNameMarker = "ship_class_name_";
constexpr int kDefaultFlag = 1;
constexpr int kFirstWarshipType = 1;

Ptr<DBShipPlanningInfo> PlanRecord() { return PlayerRecord(&CUserData::plan_info); }

Ptr<DesignInitialShipVO> StartShipOf(const WarShipPlanningInfo& plan) {
    return ShipDesignProxy::GetInstance()->GetDesignInitialShipVOByID(plan.start_ship_id);
}

/// The class of the plan's start ship; 0 if the start ship is unknown.
int TypeOf(const WarShipPlanningInfo& plan) {
    const Ptr<DesignInitialShipVO> startShip = StartShipOf(plan);
    return startShip ? startShip->ShipType : 0;
}

// A plan that begins its own family: instance 5 with first instance 5 is an original, instance 9
// with first instance 5 is derived from it.
bool IsOriginal(const WarShipPlanningInfo& plan) { return plan.first_inst_id == plan.inst_id; }
bool IsSaved(const WarShipPlanningInfo& plan) { return plan.inst_id >= 1 && plan.start_ship_id >= 1; }

bool PvPAllows(int startShipID) { return PvPService::GetInstance()->ShipDesignCanBuildByStartShipID(startShipID); }

// A type outside 1 to `kWarshipTypes` is logged and then handled as type 1, so callers get an
// answer for the first class rather than none.
int CheckedType(int ty) {
    if (ty >= kFirstWarshipType && ty <= ShipDesignService::kWarshipTypes) return ty;
    Log::Error("传入类型错误 ： {}", ty);
    return kFirstWarshipType;
}

} // namespace

// The building type comes from the parameters, and the first building of that type counts. Null
// means that the player has none, which each caller handles in its own way.
Ptr<AdvancedBuildingVO> ShipDesignService::DesignCenter() {
    const int type = ParamConfProxy::GetInstance()->GetParam<int>("ship_design_center");
    const List<Ptr<AdvancedBuildingVO>> centers = BuildingService::GetInstance()->GetBuildingListByType(type);
    return centers.Empty() ? nullptr : centers.First();
}

ShipDesignService::ShipDesignService() { Initialize(); }

uint32_t ShipDesignService::ReqSaveDesign(const Ptr<WarShipPlanningInfo>& wspInfo) {
    return Send(CmdReqSaveShipPlan{.plan_info = wspInfo});
}

uint32_t ShipDesignService::ReqDeleteDesign(int instid) { return Send(CmdReqDelShipPlan{.inst_id = instid}); }

uint32_t ShipDesignService::ReqSetDefaultShip(int oldInst, int newInst) {
    return Send(CmdReqSetDefaultShip{.old_inst_id = oldInst, .new_inst_id = newInst});
}

uint32_t ShipDesignService::ReqAddDesignNum(int AddTo) { return Send(CmdReqExpandShipPlanNumber{.buy_times = AddTo}); }

void ShipDesignService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    switch (pCsInfo->cmd) {
    case CmdID::RspSaveShipPlan: return Apply(pCsInfo, &ShipDesignService::OnSaved);
    case CmdID::RspDelShipPlan: return Apply(pCsInfo, &ShipDesignService::OnDeleted);
    case CmdID::RspSetDefaultShip: return Apply(pCsInfo, &ShipDesignService::OnDefaultSet);
    case CmdID::RspExpandShipPlanNumber: return Apply(pCsInfo, &ShipDesignService::OnLimitBought);
    default: return;
    }
}

// Has to match the cases in OnSeverMsg above.
const HeardBy<ShipDesignService> kShipDesignServiceHears{CmdID::RspSaveShipPlan, CmdID::RspDelShipPlan,
                                                         CmdID::RspSetDefaultShip, CmdID::RspExpandShipPlanNumber};

void ShipDesignService::OnSaved(const CmdRspSaveShipPlan& reply) {
    // A reply without a plan is logged and ends here, with no change to the record and no event.
    if (!reply.plan_info) return LogMissingBody(CmdID::RspSaveShipPlan);
    const Ptr<DBShipPlanningInfo> record = Record();
    // A reference into the record, so that the new plan lands in the login state; the list that
    // Plans returns is a separate value.
    List<Ptr<WarShipPlanningInfo>>& plans = record->planing_info;
    plans.Add(reply.plan_info);
    if (const auto analytics = AnalyticsManager::Existing()) {
        analytics->CustomEvent("btn_sdc_save", reply.plan_info->start_ship_id, plans.Count());
    }
    DispatchEvent(SHIP_DESIGN_CHANGE);
}

void ShipDesignService::OnDeleted(const CmdRspDelShipPlan& reply) {
    const Ptr<DBShipPlanningInfo> record = Record();
    List<Ptr<WarShipPlanningInfo>>& plans = record->planing_info;
    if (const Ptr<WarShipPlanningInfo> plan = plans.FindBy(&WarShipPlanningInfo::inst_id, reply.inst_id)) {
        // Reported before the removal, while the plan can still be read, so the count includes it:
        // deleting one of 5 plans reports 5, and saving a sixth reports 6.
        if (const auto analytics = AnalyticsManager::Existing()) {
            analytics->CustomEvent("btn_sdc_delete", plan->start_ship_id, plans.Count());
        }
        plans.Remove(plan);
    }
    // The message and the event follow even if the record had no such plan, so the windows refresh
    // in either case.
    Alert::Show(nullptr, LM::GetText("com@DeleteSuccess"));
    DispatchEvent(SHIP_DESIGN_CHANGE);
}

void ShipDesignService::OnDefaultSet(const CmdRspSetDefaultShip& reply) {
    const List<Ptr<WarShipPlanningInfo>> plans = Plans();
    // The old flag is cleared before the new one is set, so a reply with the same id twice still
    // leaves that plan as the default. The pointers in the copied list lead to the record's own
    // plans, so these writes reach it.
    if (const auto old = plans.FindBy(&WarShipPlanningInfo::inst_id, reply.old_inst_id)) old->default_build = 0;
    if (const auto now = plans.FindBy(&WarShipPlanningInfo::inst_id, reply.new_inst_id)) now->default_build = 1;
    // The session learns of the new default before listeners of the event run.
    ShipDesignSession::GetInstance()->SetNewDefault(reply.new_inst_id);
    DispatchEvent(RSP_DEFAULT_SHIP_CHANGE);
}

void ShipDesignService::OnLimitBought(const CmdRspExpandShipPlanNumber& reply) {
    Record()->gec_num = reply.gec_num;
    DispatchEvent(SHIP_DESIGN_LIMIT_CHANGE);
}

Ptr<DBShipPlanningInfo> ShipDesignService::Record() const {
    RequireInit();
    return PlanRecord();
}

List<Ptr<WarShipPlanningInfo>> ShipDesignService::Plans() const { return Record()->planing_info; }

// Leaves out plans whose start ship is unknown or not to be shown. A time-limited ship also needs
// leave from either the PvP service or a current buff; one of the two is enough.
List<Ptr<WarShipPlanningInfo>> ShipDesignService::CanUseDesignList() const {
    return Plans().Where([](const Ptr<WarShipPlanningInfo>& plan) {
        const Ptr<DesignInitialShipVO> startShip = StartShipOf(*plan);
        if (!startShip || !startShip->isShowDesign) return false;
        if (!startShip->isTimeDesign) return true;
        return PvPAllows(plan->start_ship_id) ||
               BuffService::GetInstance()->ThisTimeShipCanBulidByStartShipID(plan->start_ship_id);
    });
}

List<Ptr<WarShipPlanningInfo>> ShipDesignService::GetPlanningInfoList() const {
    // Stands outside the try, so a failure of this check isn't turned into an empty list like the
    // errors below.
    RequireInit();
    try {
        return CanUseDesignList();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return {};
    }
}

// Searches all plans, including those that CanUseDesignList hides, and treats an unknown id as a
// failure. Use FindDesignVOByInstID where the id may be gone, since that returns null.
Ptr<WarShipPlanningInfo> ShipDesignService::GetPlanningInfoByInstID(int nInstID) const {
    RequireInit();
    const Ptr<WarShipPlanningInfo> plan = Plans().FindBy(&WarShipPlanningInfo::inst_id, nInstID);
    if (!plan) Fail("找不到WarShipPlanningInfo,instID : {}", nInstID);
    return plan;
}

Ptr<ShipDesignVO> ShipDesignService::GetDesignVOByInstID(int nInstID) const {
    return New<ShipDesignVO>(GetPlanningInfoByInstID(nInstID));
}

Ptr<ShipDesignVO> ShipDesignService::FindDesignVOByInstID(int nInstID) const {
    RequireInit();
    const Ptr<WarShipPlanningInfo> plan = Plans().FindBy(&WarShipPlanningInfo::inst_id, nInstID);
    return plan ? New<ShipDesignVO>(plan) : nullptr;
}

List<Ptr<ShipDesignVO>> ShipDesignService::GetALLDesignVOList() const {
    List<Ptr<ShipDesignVO>> designs;
    for (const Ptr<WarShipPlanningInfo>& plan : CanUseDesignList()) {
        // Plans that lack a positive instance id or start ship id are skipped.
        if (IsSaved(*plan)) designs.Add(New<ShipDesignVO>(plan));
    }
    return designs;
}

List<Ptr<ShipDesignVO>> ShipDesignService::GetShipDesignVOList() const {
    const Ptr<AdvancedBuildingVO> center = DesignCenter();
    return GetALLDesignVOList().Where([&](const Ptr<ShipDesignVO>& design) {
        // Without a design center only the first class and civil ships are offered.
        if (!center) return design->type == kFirstWarshipType || design->isCivilShip();
        // A ship that needs level 3 appears from center level 3 on. The hidden type is left out
        // only in this case, when a center exists.
        return design->BaseShipVO->buildingLv <= center->BuildingBaseInfo->level && design->type != kHiddenCurrentType;
    });
}

bool ShipDesignService::ThisShipDesignCanUseByStartShipID(int ins) const {
    return GetShipDesignVOList().Any(
        [&](const Ptr<ShipDesignVO>& design) { return design->warShipPlanningInfo->start_ship_id == ins; });
}

bool ShipDesignService::ThisShipTypeCanBuildByType(int type) const {
    const Ptr<AdvancedBuildingVO> center = DesignCenter();
    // The type number is itself the level needed: type 3 can be built from level 3. Without a
    // center the answer is false for every type.
    return center && center->BuildingBaseInfo->level >= type;
}

Ptr<WarShipPlanningInfo> ShipDesignService::DefaultPlan(int ty) const {
    const int type = CheckedType(ty);
    const List<Ptr<WarShipPlanningInfo>> ofType = GetSameTypeWarShipPlanningInfoByType(type);
    // A flagged plan counts only if it is usable now. Otherwise the first usable plan of the class
    // stands in, and with no usable plan the result is null.
    const Ptr<WarShipPlanningInfo> flagged = ofType.FindBy(&WarShipPlanningInfo::default_build, kDefaultFlag);
    return flagged ? flagged : ofType.GetOr(0);
}

Ptr<ShipDesignVO> ShipDesignService::GetDefaultShipDesignByShipType(int ty) const {
    const Ptr<WarShipPlanningInfo> plan = DefaultPlan(ty);
    return plan ? New<ShipDesignVO>(plan) : nullptr;
}

int ShipDesignService::GetDefaultShipDesignInstIDByShipTypeForSetDefault(int ty) const {
    const int type = CheckedType(ty);
    // Searches all plans here, unlike DefaultPlan, so the flagged plan is found even when its ship
    // can't be used at present. Only without a flag does the usable fallback apply, and 0 means
    // that there is none.
    const Ptr<WarShipPlanningInfo> flagged = Plans().Find([&](const Ptr<WarShipPlanningInfo>& plan) {
        return plan->default_build == kDefaultFlag && TypeOf(*plan) == type;
    });
    if (flagged) return flagged->inst_id;
    const Ptr<WarShipPlanningInfo> fallback = DefaultPlan(type);
    return fallback ? fallback->inst_id : 0;
}

List<Ptr<ShipDesignVO>> ShipDesignService::GetAllDefaultShipDesign() const {
    List<Ptr<ShipDesignVO>> designs;
    for (int type = kFirstWarshipType; type <= kWarshipTypes; ++type) {
        // A class without a usable plan adds no entry, so a position in the result doesn't tell
        // the class.
        if (Ptr<ShipDesignVO> design = GetDefaultShipDesignByShipType(type)) designs.Add(std::move(design));
    }
    return designs;
}

List<Ptr<ShipDesignVO>> ShipDesignService::GetAllDefaultShipDesignForShipyard(bool bIncludeEngineeringShip) const {
    const Ptr<AdvancedBuildingVO> center = DesignCenter();
    // At level 4 the classes 1 to 4 are offered; a higher level is capped at `kWarshipTypes`.
    // Without a center only class 1 remains, and the loop's lower bound keeps class 1 even at
    // level 0.
    const int highest = center ? std::min(center->BuildingBaseInfo->level, kWarshipTypes) : kFirstWarshipType;
    List<Ptr<ShipDesignVO>> designs;
    for (int type = kFirstWarshipType; type <= std::max(highest, kFirstWarshipType); ++type) {
        if (Ptr<ShipDesignVO> design = GetDefaultShipDesignByShipType(type)) designs.Add(std::move(design));
    }
    if (bIncludeEngineeringShip) {
        const List<Ptr<WarShipPlanningInfo>> civil =
            GetSameTypeWarShipPlanningInfoByType(DesignInitialShipVO::kCivilShipType);
        // The civil ship is simply the first usable one; the default flag plays no part.
        if (!civil.Empty()) designs.Add(New<ShipDesignVO>(civil.First()));
    }
    return designs;
}

bool ShipDesignService::ThisInstIsDefault(int ins, int Stype) const {
    // 0 stands for any class: the id is then compared with the defaults of all warship classes.
    if (Stype != 0) {
        const Ptr<ShipDesignVO> design = GetDefaultShipDesignByShipType(Stype);
        return design && design->instID == ins;
    }
    return GetAllDefaultShipDesign().Any([&](const Ptr<ShipDesignVO>& design) { return design->instID == ins; });
}

bool ShipDesignService::ThisFirstInstIsDefault(int Fins, int Stype) const {
    const auto matches = [&](const Ptr<ShipDesignVO>& design) {
        // Compares the family rather than the plan: if instance 9 of family 5 is the default,
        // asking for 5 gives true.
        return design && design->warShipPlanningInfo->first_inst_id == Fins;
    };
    if (Stype != 0) return matches(GetDefaultShipDesignByShipType(Stype));
    return GetAllDefaultShipDesign().Any(matches);
}

Ptr<ShipDesignVO> ShipDesignService::GetBaseShipDesignVOByStartShipID(int ssid) const {
    // Looks through all plans, so the base design is found even if its ship can't be used now.
    const Ptr<WarShipPlanningInfo> original = Plans().Find(
        [&](const Ptr<WarShipPlanningInfo>& plan) { return plan->start_ship_id == ssid && IsOriginal(*plan); });
    return original ? GetDesignVOByInstID(original->inst_id) : nullptr;
}

List<Ptr<WarShipPlanningInfo>> ShipDesignService::GetSameTypeWarShipPlanningInfoByType(int shiptype) const {
    return CanUseDesignList().Where([&](const Ptr<WarShipPlanningInfo>& plan) { return TypeOf(*plan) == shiptype; });
}

// Gathers the usable plans of a class into families by `first_inst_id`. Plans 5 and 9 of family 5
// and plan 7 of family 7 give two groups, the first with two entries.
List<Ptr<ShipPlanVO>> ShipDesignService::GetShipPlanVOListByType(int st) const {
    OrderedMap<int, Ptr<ShipPlanVO>> groups;
    for (const Ptr<WarShipPlanningInfo>& plan : GetSameTypeWarShipPlanningInfoByType(st)) {
        // A reference to the map's own entry, which is empty the first time a family turns up, so
        // the group assigned below is stored at once.
        Ptr<ShipPlanVO>& group = groups[plan->first_inst_id];
        if (!group) {
            group = New<ShipPlanVO>();
            group->first_ID = plan->first_inst_id;
        }
        // One default plan marks the whole family; the check keeps a later plan without the flag
        // from undoing it.
        if (!group->isDefault) group->isDefault = plan->default_build == kDefaultFlag;
        // Stays empty when the family's original isn't among the usable plans, so readers have to
        // allow for that.
        if (plan->inst_id == group->first_ID) group->OriginalPlan = plan;
        group->dataList.Add(plan);
    }
    return groups.Values();
}

bool ShipDesignService::judgmentIsCivilShipByInstID(int nInstID) const {
    // Searches only saved plans that are usable now, so an id can fail here although
    // GetPlanningInfoByInstID finds it.
    const Ptr<ShipDesignVO> design = GetALLDesignVOList().FindBy(&ShipDesignVO::instID, nInstID);
    if (!design) Fail("找不到对应instID : {}", nInstID);
    return design->isCivilShip();
}

bool ShipDesignService::judgmentIsCivilShipByArmyShowInfo(const Ptr<ArmyShowInfo>& asInfo) {
    const int type = asInfo ? asInfo->type : 0;
    // Missing info counts as type 0 and gives false. The last range runs from 14 to 20, without
    // 21.
    return type == 3 || type == 8 || (type >= 14 && type < 21);
}

bool ShipDesignService::DesignNameUnique(const std::string& nameStr) const {
    if (!LoginService::HasInstance()) return false;
    for (const Ptr<WarShipPlanningInfo>& plan : CanUseDesignList()) {
        // Compares with the name as displayed, which can differ from the stored one.
        if (nameStr == PlanDisplayName(plan->name)) return false;
        if (nameStr.find(kClassNameMarker) != std::string::npos) return false;
    }
    return true;
}

// Adds up the ships of one plan over the dock, the fleets that are out, the hospital and the
// training queues.
int ShipDesignService::GetHowManyShipsUseThisDesignByInst(int ins) const {
    const Ptr<DBArmyDesc> army = PlayerRecord(&CUserData::army_info);
    const auto countIn = [&](const List<Ptr<ArmyDesc>>& stacks) {
        int count = 0;
        for (const Ptr<ArmyDesc>& stack : stacks) count += stack->soldier_type == ins ? stack->soldier_num : 0;
        return count;
    };
    int ships = countIn(army->army);
    for (const Ptr<ArmyInfo>& fleet : army->out_army_list) ships += countIn(fleet->army_desc);
    if (army->army_hospital) ships += countIn(army->army_hospital->hos_army);
    for (const Ptr<TrainingInfo>& queue : army->training_info)
        ships += queue->training_list.CountIf([&](int id) { return id == ins; });
    return ships;
}

int ShipDesignService::BaseDesignNum() const {
    int count = Plans().CountIf([](const Ptr<WarShipPlanningInfo>& plan) {
        const Ptr<DesignInitialShipVO> startShip = StartShipOf(*plan);
        return IsOriginal(*plan) && startShip && startShip->isShowDesign && !startShip->IsNotShowInBaseDesign;
    });
    const auto params = ParamConfProxy::GetInstance();
    for (const std::string_view key : {"krakenship_id_t1", "krakenship_id_t2"}) {
        // Takes one off for each listed ship that PvP doesn't allow: 12 counted designs and 3 such
        // ids give 9. This relies on those ships having been counted above.
        for (const int id : params->GetListParam<int>(key)) count -= PvPAllows(id) ? 0 : 1;
    }
    return count;
}

int ShipDesignService::DIYDesignNum() const {
    // Counts derived plans whose start ship may be shown. Time-limited ships count even while they
    // can't be used, so they still take up room under the limit.
    return Plans().CountIf([](const Ptr<WarShipPlanningInfo>& plan) {
        const Ptr<DesignInitialShipVO> startShip = StartShipOf(*plan);
        return startShip && startShip->isShowDesign && !IsOriginal(*plan);
    });
}

int ShipDesignService::DIYDesignLimit() const {
    const int bought = PlanRecord()->gec_num;
    const Ptr<AdvancedBuildingVO> center = DesignCenter();
    if (!center) return bought;
    const Ptr<DCenterBuildingVO> row =
        DCenterBuildingConfProxy::GetInstance()->FindDataVO(center->BuildingBaseInfo->type);
    // The center's table row gives the base and bought places come on top: 10 and 2 give 12. A
    // missing row adds 0, and without a center only the bought places count.
    return (row ? row->Design : 0) + bought;
}

std::string ShipDesignService::DIYDesignNumStr() const {
    // For example "3 / 12": plans in use, then the limit.
    return fmt::format("{} / {}", DIYDesignNum(), DIYDesignLimit());
}

} // namespace zen
